# What a publisher chooses. Set one with, for example:
#   cmake -B build -DMIRABUN_WEB_SERVICE_BASE=https://example.org
# As they stand, the game sends nothing and opens no page.

function(setting name default meaning)
    set(MIRABUN_${name} "${default}" CACHE STRING "${meaning}")
endfunction()

setting(ACTIVITY_CLASS "com/vantorel/mirabun/AppActivity" "The activity's class, with slashes")

setting(WEB_SERVICE_BASE "" "Scheme and host of the web service that serves the three feeds")
setting(APP_STORE_LINK "" "This game's store page")
setting(PUBLISHER_SEARCH_LINK "" "The store page of the publisher")
setting(FACEBOOK_PAGE_LINK "" "The first link of the social panel")
setting(TWITTER_PAGE_LINK "" "The second link of the social panel")
setting(YOUTUBE_CHANNEL_LINK "" "The third link of the social panel")
setting(PRIVACY_POLICY_LINK "" "The privacy policy")

setting(AD_APP_ID "ca-app-pub-0000000000000000~0000000000" "The first ad network's application")
foreach(number 1 2 3)
    setting(HOUSE_BANNER_LINK_${number} "" "Where house banner ${number} leads")
    setting(AD_UNIT_${number} "ca-app-pub-0000000000000000/0000000000"
            "The first ad network's unit ${number}")
endforeach()
setting(SECOND_AD_APP_ID "000000000000000000000000" "The second ad network's application")
setting(SECOND_AD_SIGNATURE "0000000000000000000000000000000000000000"
        "The second ad network's signature")
