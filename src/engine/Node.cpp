/*
 * Keeps a tree of nodes, works out where each lies on the screen and when it is drawn, and steps
 * the actions and schedules that run on it. A parent owns its children, while a child points back
 * with a plain pointer that is cleared on removal or when the parent is destroyed. Stopping only
 * sets a flag: `advance` passes over flagged entries, and `collect` drops them at the start of a
 * later frame.
 */
#include "engine/Node.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace mirabun {
namespace {

void appendInOrder(PlacedNode placed, Hidden hidden, std::vector<PlacedNode>& order) {
    const Node& node = *placed.node;
    if (hidden == Hidden::Skip && !node.isVisible()) {
        return;
    }
    // Reset before the clip for the children is chosen, so they do not inherit the old one either.
    if (node.globalZ() > 0) {
        placed.clip.reset();
    }
    // A clipping node's box cuts its children only; the node itself keeps the clip it was given.
    const std::optional<Rect> clip = node.clipsChildren() ? node.worldBox() : placed.clip;
    const auto append = [&](bool behind) {
        for (const auto& child : node.children()) {
            if ((child->z() < 0) == behind) {
                appendInOrder({child.get(), placed.toWorld * child->toParent(), clip}, hidden,
                              order);
            }
        }
    };
    append(true);
    order.push_back(placed);
    append(false);
}

}  // namespace

Node::~Node() {
    // A child may outlive its parent, as others can share it, and must not be left with a dangling
    // pointer.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = childrenAdded_++;
    children_.push_back(std::move(child));
    sortChildren();
}

void Node::sortChildren() {
    // The sort is not stable, so the arrival breaks ties: children added with z 0, 0, -1 end up as
    // third, first, second.
    std::ranges::sort(children_, {},
                      [](const auto& child) { return std::pair(child->z_, child->arrival_); });
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) {
        parent_->sortChildren();
    }
}

void Node::removeFromParent() {
    stopEverything();
    if (parent_) {
        // The parent may hold the last other reference, so without this one the erasure could
        // destroy the node while its method still runs.
        const std::shared_ptr<Node> self = shared_from_this();
        director().keepUntilFrameEnds(self);
        std::erase(parent_->children_, self);
        parent_ = nullptr;
    }
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) {
        child->stopEverything();
    }
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
    return Transform::place(position_, rotation_, scale_, size_.corner() * anchor_);
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().bounds({0, 0, size_.width, size_.height});
}

Rect Node::worldBox() const {
    return toWorld().bounds({0, 0, size_.width, size_.height});
}

bool Node::isAt(Vec2 worldPoint) const {
    // The bounding box is in the parent's space, so the point is taken there and not into the
    // node's own.
    return boundingBox().contains(parent_ ? parent_->toLocal(worldPoint) : worldPoint);
}

void Node::run(Action action, int tag) {
    actions_.push_back(std::make_shared<Running>(std::move(action), tag));
}

void Node::stopAction(int tag) {
    for (const auto& running : actions_) {
        // Or-ed, so that an entry stopped earlier stays stopped. Passing `kNoTag` stops every
        // action run without a tag.
        running->stopped |= running->tag == tag;
    }
}

void Node::stopAllActions() {
    for (const auto& running : actions_) {
        running->stopped = true;
    }
}

bool Node::isRunningActions() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->stopped; });
}

bool Node::takeTurn(double seconds) {
    if (isRunningActions()) {
        return false;
    }
    // The delay does nothing but count as a running action, so stopping all actions also ends the
    // wait early.
    run(delay(seconds));
    return true;
}

void Node::scheduleOnce(double seconds, Callback callback) {
    schedules_.push_back(std::make_shared<Running>(after(seconds, std::move(callback))));
}

void Node::schedule(double interval, Callback callback) {
    const Action round = after(interval, std::move(callback));
    schedules_.push_back(std::make_shared<Running>(repeatForever(round)));
}

void Node::unscheduleAll() {
    for (const auto& running : schedules_) {
        running->stopped = true;
    }
}

void Node::collect(RunningList Node::*list, DueList& due) {
    std::erase_if(this->*list, [](const auto& running) { return running->stopped; });
    for (const auto& running : this->*list) {
        // The shared pointers keep node and entry alive through the frame, even if a call-back
        // removes them.
        due.emplace_back(shared_from_this(), running);
    }
    for (const auto& child : children_) {
        child->collect(list, due);
    }
}

void Node::advance(double seconds) {
    // Listed first, since call-backs add and remove both nodes and actions.
    DueList due;
    collect(&Node::actions_, due);
    collect(&Node::schedules_, due);
    for (const auto& [node, running] : due) {
        // The flag is read just before each step, since an earlier one in the same frame may have
        // stopped this entry.
        if (!running->stopped && running->action({*node, running->stopped}, seconds)) {
            running->stopped = true;
        }
    }
}

std::vector<PlacedNode> drawingOrder(Node& root, Hidden hidden) {
    std::vector<PlacedNode> order;
    appendInOrder({&root, root.toWorld(), std::nullopt}, hidden, order);
    // Must be stable: nodes of equal global z keep their order from the tree.
    std::ranges::stable_sort(order, {}, [](const auto& placed) { return placed.node->globalZ(); });
    return order;
}

void drawTree(Node& root, Renderer& renderer) {
    for (const PlacedNode& placed : drawingOrder(root, Hidden::Skip)) {
        renderer.setClip(placed.clip);
        placed.node->draw(renderer, placed.toWorld);
    }
    renderer.setClip(std::nullopt);
}

}  // namespace mirabun
