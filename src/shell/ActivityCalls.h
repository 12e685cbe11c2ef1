#pragma once

// What the activity tells the game, from any thread.
namespace mirabun::from_activity {

// These need no engine.
void NotAvailAd();
void AvailAd();
void initGameViaNative();
void ShowBannerAd();
void HideBannerAd();

// A rewarded video was watched to its end.
void myCppFunction();
// There is no ad to show.
void myInternetMessage();
void endGame();

}  // namespace mirabun::from_activity
