#include "engine/KeptFrame.h"

#include <deque>
#include <unordered_map>

#include "engine/Engine.h"

namespace mirabun {
namespace {

// More regions cost more draw calls than they save pixels.
constexpr size_t kMostRegions = 4;

// Which quads of two frames are alike and in the same order among themselves.
struct Pairing {
    std::vector<bool> before;
    std::vector<bool> now;
};

// The quads of this frame that look like one of the last, each with the next of that look, as
// index pairs in this frame's order.
std::vector<std::pair<size_t, size_t>> partners(const std::vector<Quad>& before,
                                                const std::vector<Quad>& now) {
    std::unordered_map<size_t, std::deque<size_t>> byLook;
    for (size_t index = 0; index < before.size(); ++index) {
        byLook[before[index].look.hash()].push_back(index);
    }
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t index = 0; index < now.size(); ++index) {
        const auto found = byLook.find(now[index].look.hash());
        if (found == byLook.end() || found->second.empty()) {
            continue;
        }
        const size_t partner = found->second.front();
        found->second.pop_front();
        if (before[partner].look == now[index].look) {
            pairs.emplace_back(index, partner);
        }
    }
    return pairs;
}

// Of the partners, the most whose places in the last frame rise as they do in this one.
Pairing pairInOrder(const std::vector<Quad>& before, const std::vector<Quad>& now) {
    const std::vector<std::pair<size_t, size_t>> pairs = partners(before, now);
    // For each length of a rising run, the pair that ends the run of it with the lowest place.
    std::vector<size_t> ends;
    std::vector<std::optional<size_t>> previous(pairs.size());
    for (size_t index = 0; index < pairs.size(); ++index) {
        const auto place = std::ranges::lower_bound(ends, pairs[index].second, {},
                                                    [&](size_t end) { return pairs[end].second; });
        if (place != ends.begin()) {
            previous[index] = *std::prev(place);
        }
        place == ends.end() ? ends.push_back(index) : void(*place = index);
    }
    Pairing pairing{std::vector<bool>(before.size()), std::vector<bool>(now.size())};
    for (std::optional<size_t> index = ends.empty() ? std::nullopt : std::optional(ends.back());
         index; index = previous[*index]) {
        pairing.now[pairs[*index].first] = true;
        pairing.before[pairs[*index].second] = true;
    }
    return pairing;
}

// A region is drawn whole however others overlap it, so two become one where that costs no more
// pixels, and of too many, the two that join with the least waste.
void addTo(std::vector<PixelBox>& regions, PixelBox box) {
    if (box.isEmpty()) {
        return;
    }
    const auto joinsCheaply = [&](const PixelBox& region) {
        return region.join(box).area() <= region.area() + box.area();
    };
    for (auto met = std::ranges::find_if(regions, joinsCheaply); met != regions.end();
         met = std::ranges::find_if(regions, joinsCheaply)) {
        box = box.join(*met);
        regions.erase(met);
    }
    regions.push_back(box);
    if (regions.size() <= kMostRegions) {
        return;
    }
    const auto waste = [&](size_t one, size_t other) {
        return regions[one].join(regions[other]).area() - regions[one].area() -
               regions[other].area();
    };
    std::pair<size_t, size_t> best{0, 1};
    for (size_t one = 0; one < regions.size(); ++one) {
        for (size_t other = one + 1; other < regions.size(); ++other) {
            best =
                waste(one, other) < waste(best.first, best.second) ? std::pair(one, other) : best;
        }
    }
    regions[best.first] = regions[best.first].join(regions[best.second]);
    regions.erase(regions.begin() + static_cast<long>(best.second));
}

}  // namespace

KeptFrame::KeptFrame(Size pixels) : picture_(std::in_place, pixels) {
    viewport_ = picture_->texture().content();
}

Canvas KeptFrame::canvas(Size units) const {
    return picture_ ? picture_->canvas(units) : Canvas{0, viewport_, units};
}

Image KeptFrame::read() const {
    if (picture_) {
        return picture_->read();
    }
    renderer().begin(canvas(pixelSize()), std::nullopt);
    return renderer().read();
}

std::vector<PixelBox> KeptFrame::changesTo(const std::vector<Quad>& quads) {
    const PixelBox whole = PixelBox::around(viewport_);
    std::vector<PixelBox> regions;
    if (!last_) {
        regions.push_back(whole);
    } else {
        const Pairing pairing = pairInOrder(*last_, quads);
        for (size_t index = 0; index < quads.size(); ++index) {
            if (!pairing.now[index]) {
                addTo(regions, quads[index].reach.overlap(whole));
            }
        }
        for (size_t index = 0; index < last_->size(); ++index) {
            if (!pairing.before[index]) {
                addTo(regions, (*last_)[index].reach.overlap(whole));
            }
        }
    }
    last_ = quads;
    long redrawn = 0;
    for (const PixelBox& region : regions) {
        redrawn += region.area();
    }
    redrawnShare_ = static_cast<double>(redrawn) / static_cast<double>(whole.area());
    return regions;
}

}  // namespace mirabun
