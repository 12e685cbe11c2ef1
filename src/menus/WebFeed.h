#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace mirabun {

// One of the web service's feeds: a JSON object with an array of entries.
struct Feed {
    // After `webServiceBase`.
    std::string path;
    // Its copy in the writable folder.
    std::string file;
    std::string arrayName;
    // The text members that every entry must have.
    std::vector<std::string> fields;
    // The line of the debug log with which a response begins.
    std::string logHeading;
};

// An entry's texts, in the order of the feed's fields.
using FeedEntry = std::vector<std::string>;

// What the owner of a request does with each outcome.
struct FeedHandlers {
    std::function<void(const std::vector<FeedEntry>&)> onEntries;
    // The request did not get through, or what came is no feed of the right shape.
    Callback onFailure;
    // The feed could not be stored.
    Callback onNotStored;
};

// The most pixels that a downloaded icon may hold: twice, each way, the size at which the largest
// screens show it, so that it stays sharp.
inline constexpr int64_t kMostIconPixels = 512 * 512;

// Whether the node, or one it belongs to, is the scene on screen, or the one coming in.
bool isInCurrentScene(const Node* node);

// These drop what arrives when the owner is no longer in the current scene.

// Fetches a feed, stores it if it reads as one, and calls one of the handlers, if it is given.
void requestFeed(Node& owner, Feed feed, FeedHandlers handlers);
// Unpacks a picture where no frame waits for it, and hands it over, or null for bytes that are no
// picture or one of more than `mostPixels`.
void unpackPicture(Node& owner, std::string bytes, int64_t mostPixels,
                   std::function<void(TexturePtr)> onPicture);
// The same for a picture file of the writable folder, which is read there too.
void unpackPictureFile(Node& owner, std::filesystem::path file, int64_t mostPixels,
                       std::function<void(TexturePtr)> onPicture);
// Saves a picture to a file where no frame waits for its encoding, and then, on the main loop,
// calls `onKept` if it was saved, or else `onLost`, whatever scene is current by then.
void keepPicture(Image picture, std::filesystem::path file, Callback onKept, Callback onLost = {});
// Keeps the photo of the dish just made in hand for the final screen, and saves it to its file,
// where no frame waits for either.
void keepDishPhoto(Image dish);
// Unpacks the photo of the dish just made where no frame waits for it, and hands it over, or null
// if there is none. The photo is then let go.
void takeDishPhoto(Node& owner, std::function<void(TexturePtr)> onPicture);
// Nothing is heard of a download that fails, is no picture, or holds more than `mostPixels`.
void getProfilePictureFromServer(Node& owner, const std::string& url, int64_t mostPixels,
                                 std::function<void(TexturePtr)> onPicture);

}  // namespace mirabun
