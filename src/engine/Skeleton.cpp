/*
 * Plays one keyed animation by posing bones over time and drawing a region of an atlas at each
 * slot. The constructor loads the atlas, then Reader fills the bones and slots from JSON, and a
 * scheduled step moves time_ on. Drawing samples each bone's tracks at time_, chains the poses
 * from parent to child and then draws the slots in the file's order, later ones on top. Bones must
 * follow their parents in the file, since reading and drawing both go through them once, from
 * first to last.
 */
#include "engine/Skeleton.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace mirabun {
namespace {

using json::items;
using json::member;

// Many times the largest skeleton or atlas that is drawn for the game.
constexpr size_t kMostSkeletonFileBytes = 4 << 20;

// Bends the share of the way between two keys: at 0.5, "in" gives 0.25, "out" 0.75 and "both" 0.5.
// Any other name falls back to linear.
Easing easingNamed(const std::string& name) {
    if (name == "in") {
        return [](double share) { return share * share; };
    }
    if (name == "out") {
        return [](double share) { return share * (2 - share); };
    }
    if (name == "both") {
        return [](double share) { return share * share * (3 - 2 * share); };
    }
    return linear;
}

std::string textOf(const json::Value& object, const char* name) {
    return json::text(member(object, name)).value_or("");
}

// A key may be shorter than what is asked of it: [1.5] is a key at 1.5 seconds with the value 0,
// 0.
double numberAt(std::span<const json::Value> values, size_t index) {
    return index < values.size() ? json::number(values[index], 0) : 0;
}

}  // namespace

// Fills a skeleton's bones and slots from its file.
class Skeleton::Reader {
public:
    Reader(Skeleton& skeleton, const std::string& file, const std::string& animation)
        : skeleton_(skeleton),
          document_(
              json::parse(readFile(engine().assetPath(file), kMostSkeletonFileBytes).value_or(""))),
          animation_(member(member(document_, "animations"), animation)) {}

    // Bones go first, since each slot looks up its bone by name. Fails without the animation, or
    // at the first slot whose bone is unknown; slots read before that one are already in the
    // skeleton by then.
    bool read() {
        for (const json::Value& bone : items(member(document_, "bones"))) {
            readBone(bone);
        }
        return animation_.IsObject() &&
               std::ranges::all_of(items(member(document_, "slots")),
                                   [this](const json::Value& slot) { return readSlot(slot); });
    }

private:
    // A key is [time, x, y, easing], and its last value is what is tried as the easing's name.
    // Without any keys the track holds still at the resting value.
    static Track readTrack(const json::Value& keys, Vec2 atRest) {
        Track track;
        for (const json::Value& key : items(keys)) {
            if (const auto values = items(key); !values.empty()) {
                track.push_back({numberAt(values, 0),
                                 {numberAt(values, 1), numberAt(values, 2)},
                                 easingNamed(json::text(values.back()).value_or(""))});
            }
        }
        // valueOf() searches by time, so the keys must be in order. Of keys at the same time, the
        // file's last one holds from that time on.
        std::ranges::stable_sort(track, {}, &Key::time);
        return track.empty() ? Track{{0, atRest, linear}} : track;
    }

    std::optional<size_t> findBone(const std::string& name) const {
        const auto found = boneNumbers_.find(name);
        return found == boneNumbers_.end() ? std::nullopt : std::optional(found->second);
    }

    void readBone(const json::Value& bone) {
        const auto number = [&](const char* name, double otherwise = 0) {
            return json::number(member(bone, name), otherwise);
        };
        // Keyed values replace the bone's resting ones; they are not added to them.
        const json::Value& keyed = member(member(animation_, "bones"), textOf(bone, "name"));
        skeleton_.bones_.push_back(
            {findBone(textOf(bone, "parent")),
             readTrack(member(keyed, "position"), {number("x"), number("y")}),
             readTrack(member(keyed, "rotation"), {number("rotation"), 0}),
             readTrack(member(keyed, "scale"), Vec2{1, 1} * number("scale", 1))});
        // Entered only after the parent was looked up, so a parent's number is below its child's.
        // A parent listed later is not found, and the bone is then placed as a root.
        boneNumbers_[textOf(bone, "name")] = skeleton_.bones_.size() - 1;
    }

    bool readSlot(const json::Value& slot) {
        const std::optional<size_t> bone = findBone(textOf(slot, "bone"));
        if (!bone) {
            return false;
        }
        auto& regions = skeleton_.slots_.emplace_back(*bone).regions;
        for (const json::Value& key :
             items(member(member(animation_, "slots"), textOf(slot, "name")))) {
            // A key that does not end in text gives an empty name, which no region has, so the
            // slot shows nothing from that time on.
            if (const auto values = items(key); !values.empty()) {
                regions[numberAt(values, 0)] = json::text(values.back()).value_or("");
            }
        }
        // At least one entry must exist, as draw() takes one without checking.
        if (regions.empty()) {
            regions[0] = textOf(slot, "picture");
        }
        return true;
    }

    Skeleton& skeleton_;
    const rapidjson::Document document_;
    // Refers into document_, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const json::Value& animation_;
    std::map<std::string, size_t> boneNumbers_;
};

Skeleton::Skeleton(const std::string& skeletonFile, const std::string& atlasFile,
                   const std::string& animation) {
    if (!loadAtlas(atlasFile)) {
        engine().reportMissing(atlasFile);
    }
    if (!Reader(*this, skeletonFile, animation).read()) {
        // Reading may have stopped halfway through the slots; without any, nothing is drawn.
        slots_.clear();
        engine().reportMissing(skeletonFile);
    }
    schedule(0, [this] { time_ += kFrameSeconds; });
}

bool Skeleton::loadAtlas(const std::string& file) {
    std::istringstream lines(
        readFile(engine().assetPath(file), kMostSkeletonFileBytes).value_or(""));
    std::string name;
    // Without a sheet no region is read, so draw() finds none and does not reach the null sheet_.
    if (!std::getline(lines, name) || !(sheet_ = textures().get(name))) {
        return false;
    }
    // The file counts from the top, the texture from the bottom.
    Rect box;
    Vec2 pivot;
    while (lines >> name >> box.x >> box.y >> box.width >> box.height >> pivot.x >> pivot.y) {
        // On a sheet 100 high, a region at y 10 and 30 high has its top at 90 and its box from 60;
        // a pivot 5 below its top lies at 85.
        const double top = sheet_->size().height - box.y;
        regions_[name] = {{box.x, top - box.height, box.width, box.height},
                          {box.x + pivot.x, top - pivot.y}};
    }
    // A malformed number amid the file ends the loop early and fails the load, but the regions
    // read before it stay in use.
    return lines.eof();
}

// Holds the first value before the first key and the last value after the last one.
Vec2 Skeleton::valueOf(const Track& track) const {
    const auto next = std::ranges::upper_bound(track, time_, {}, &Key::time);
    if (next == track.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == track.end()) {
        return last.value;
    }
    // The easing is that of the key being approached. The divisor is above 0, as last.time <=
    // time_ < next->time. With keys at 0 and 2, time 0.5 is a share of 0.25, which "in" turns into
    // 0.0625.
    return mix(last.value, next->value,
               next->easing((time_ - last.time) / (next->time - last.time)));
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) const {
    std::vector<Transform> poses;
    for (const Bone& bone : bones_) {
        const Transform own =
            Transform::place(valueOf(bone.position), valueOf(bone.rotation).x, valueOf(bone.scale));
        // The parent's pose is already in the list, because its number is lower.
        poses.push_back((bone.parent ? poses[*bone.parent] : toWorld) * own);
    }
    for (const Slot& slot : slots_) {
        // Regions switch without blending: with keys at 0 and 1.5, time 1 shows the one at 0.
        // Before the first key, the first region shows already.
        const auto next = slot.regions.upper_bound(time_);
        const auto& name = (next == slot.regions.begin() ? next : std::prev(next))->second;
        if (const auto found = regions_.find(name); found != regions_.end()) {
            const auto& [box, pivot] = found->second;
            // Box and pivot are both in the sheet's pixels, where the renderer's transform starts.
            renderer.draw(*sheet_, box, poses[slot.bone] * Transform::place({}, 0, {1, 1}, pivot),
                          {});
        }
    }
}

}  // namespace mirabun
