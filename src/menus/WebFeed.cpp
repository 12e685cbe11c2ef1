/*
 * Fetches feeds and pictures over HTTP, and encodes, decodes and saves pictures on the worker. A
 * request or an unpacking holds its owner only weakly, and its result is dropped on arrival unless
 * that owner is still in the current scene. A feed goes from `requestFeed` through `getFor` to
 * `onFeedResponse`, which checks it, stores it and only then hands over its entries. Worker jobs
 * do the slow part and return a callback for the main loop, where textures are made. The dish
 * photo travels from one scene to another through `game.dishPhoto`.
 */
#include "menus/WebFeed.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "shell/BuildSettings.h"
#include "shell/GameState.h"

namespace mirabun {

// Climbs from parent to parent until it meets the scene. A null node answers false, which both
// ends the climb at a detached root and lets callers pass the result of a failed `lock()`
// directly.
bool isInCurrentScene(const Node* node) {
    return node && (node == director().scene() || isInCurrentScene(node->parent()));
}

namespace {

// The completion is skipped without notice if the owner has gone or left the scene, so no handler
// may be relied on to run for each request.
void getFor(Node& owner, const std::string& url, HttpClient::Completion completion) {
    http().get(url, [owner = owner.weak_from_this(),
                     completion = std::move(completion)](const HttpResponse& response) {
        if (isInCurrentScene(owner.lock().get())) {
            completion(response);
        }
    });
}

void logFailure(const HttpResponse& response) {
    logDebug("onHttpRequestCompleted - Response code: %lu",
             static_cast<unsigned long>(response.code));
    logDebug("onHttpRequestCompleted - Response failed");
    logDebug("onHttpRequestCompleted - Error buffer: %s", response.error.c_str());
}

// The entries, if the body reads as the feed: an object with its array, each entry of which has
// every field as a text.
std::optional<std::vector<FeedEntry>> readFeed(const Feed& feed, std::string_view body) {
    // The document must stay alive through the whole loop, since `array` and its items refer into
    // it. The texts are copied out into the entries.
    const rapidjson::Document document = json::parse(body);
    const json::Value& array = json::member(document, feed.arrayName);
    if (!array.IsArray()) {
        return std::nullopt;
    }
    std::vector<FeedEntry> entries;
    // Taking the smaller of the two counts keeps `first` within the array. Entries past the limit
    // are not looked at, so a malformed one there does not spoil the feed.
    for (const json::Value& item :
         json::items(array).first(std::min<size_t>(array.Size(), kMostFeedEntries))) {
        FeedEntry& entry = entries.emplace_back();
        for (const std::string& field : feed.fields) {
            const std::optional<std::string> text = json::text(json::member(item, field));
            // One missing field rejects the whole feed, not just its entry. An empty array, in
            // contrast, gives an empty list, which counts as a valid feed.
            if (!text) {
                return std::nullopt;
            }
            entry.push_back(*text);
        }
    }
    return entries;
}

// What is no feed is answered as a request that did not get through, and the stored copy stays.
void onFeedResponse(const Feed& feed, const FeedHandlers& handlers, const HttpResponse& response) {
    const auto entries = response.succeeded ? readFeed(feed, response.body) : std::nullopt;
    if (!entries) {
        logFailure(response);
        return callIfSet(handlers.onFailure);
    }
    logDebug("%s", feed.logHeading.c_str());
    const std::filesystem::path feedFilePath = engine().writablePath(feed.file);
    logDebug("Path= %s", feedFilePath.c_str());
    // The file gets the body as it came, including entries past the limit. The entries are handed
    // over only once the file is written. `onEntries` has to be set, as it is called without the
    // check that the other two handlers get.
    writeFile(feedFilePath, response.body) ? handlers.onEntries(*entries)
                                           : callIfSet(handlers.onNotStored);
}

}  // namespace

void requestFeed(Node& owner, Feed feed, FeedHandlers handlers) {
    const std::string url = buildSettings.webServiceBase + feed.path;
    // The feed and handlers move into the bound call, which lives until the response comes and
    // leaves only the response to be filled in. The URL is built first, while `feed.path` is still
    // there.
    getFor(owner, url, std::bind_front(onFeedResponse, std::move(feed), std::move(handlers)));
}

namespace {

// Only the upload is left to the main loop.
void unpackOnWorker(Node& owner, std::function<std::optional<Image>()> unpack,
                    std::function<void(TexturePtr)> onPicture) {
    worker().run([owner = owner.weak_from_this(), unpack = std::move(unpack),
                  onPicture = std::move(onPicture)]() mutable -> Callback {
        // `unpack` runs here, on the worker, while the returned callback is being built. The body
        // of that callback runs later on the main loop, so the owner is checked after the decoding
        // and not before it.
        return [owner = std::move(owner), image = unpack(),
                onPicture = std::move(onPicture)]() mutable {
            if (isInCurrentScene(owner.lock().get())) {
                onPicture(Texture::from(std::move(image)));
            }
        };
    });
}

}  // namespace

void unpackPicture(Node& owner, std::string bytes, int64_t mostPixels,
                   std::function<void(TexturePtr)> onPicture) {
    unpackOnWorker(
        owner, [bytes = std::move(bytes), mostPixels] { return Image::decode(bytes, mostPixels); },
        std::move(onPicture));
}

void unpackPictureFile(Node& owner, std::filesystem::path file, int64_t mostPixels,
                       std::function<void(TexturePtr)> onPicture) {
    unpackOnWorker(
        owner, [file = std::move(file), mostPixels] { return Image::load(file, mostPixels); },
        std::move(onPicture));
}

void keepPicture(Image picture, std::filesystem::path file, Callback onKept, Callback onLost) {
    worker().run([picture = std::move(picture), file = std::move(file), onKept = std::move(onKept),
                  onLost = std::move(onLost)]() mutable -> Callback {
        // Only the chosen callback is moved out and returned for the main loop. There is no owner
        // here, so a callback must not count on its scene still being there.
        return std::move(picture).save(file) ? std::move(onKept) : std::move(onLost);
    });
}

void keepDishPhoto(Image dish) {
    auto photo = std::make_shared<std::string>();
    // The shared string is published before it is filled, so `takeDishPhoto` can find it while the
    // encoding is still to come. The job that decodes it must not start before this one ends.
    game.dishPhoto = photo;
    worker().run([dish = std::move(dish), photo = std::move(photo),
                  file = engine().writablePath(kPhotoFile)]() mutable -> Callback {
        *photo = std::move(dish).encode(ImageFormat::Jpeg).value_or("");
        // A failed encoding leaves the string empty, and the file is then not touched.
        if (!photo->empty()) {
            writeFile(file, *photo);
        }
        return {};
    });
}

// The photo is taken out of `game` at once, before the job runs, so a second call finds none and
// hands over null.
void takeDishPhoto(Node& owner, std::function<void(TexturePtr)> onPicture) {
    unpackOnWorker(
        owner,
        [photo = std::exchange(game.dishPhoto, {})]() -> std::optional<Image> {
            return photo ? Image::decode(*photo) : std::nullopt;
        },
        std::move(onPicture));
}

void getProfilePictureFromServer(Node& owner, const std::string& url, int64_t mostPixels,
                                 std::function<void(TexturePtr)> onPicture) {
    logDebug("%s", url.c_str());
    // The owner is still there when the response is handled.
    getFor(owner, url,
           [&owner, mostPixels, onPicture = std::move(onPicture)](const HttpResponse& response) {
               if (response.succeeded) {
                   unpackPicture(owner, response.body, mostPixels, [onPicture](TexturePtr picture) {
                       // Unlike `unpackPicture`, this does not pass null on, so the handler can
                       // use the texture without a test.
                       if (picture) {
                           onPicture(std::move(picture));
                       }
                   });
               }
           });
}

}  // namespace mirabun
