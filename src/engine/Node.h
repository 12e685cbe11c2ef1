#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace mirabun {

class Renderer;

inline constexpr int kOpaque = 255;
inline constexpr int kNoTag = -1;

struct Touch {
    int finger = 0;
    Vec2 point;
};

// An element of the scene graph. The origin is at the bottom left and rotation is clockwise, in
// degrees. Visibility passes to the children; opacity does not.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Makes a child. Negative z draws behind this node, equal z in the order of adding.
    template <class T, class... Args>
    T* add(int z, Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...), z);
    }
    template <class T>
    T* addChild(std::shared_ptr<T> child, int z = 0) {
        adopt(child, z);
        return child.get();
    }
    // Stops all that the node and its children do. They are destroyed when the frame ends.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    // The point of the node that sits at its position, as a share of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    // The middle of the node, in its own space.
    Vec2 centre() const { return size_.centre(); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Whether the node and all its ancestors are visible.
    bool isShown() const;
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);
    // A node with a global z above 0 is drawn after all that have none, and is never cut off.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 toLocal(Vec2 worldPoint) const { return toWorld().undo(worldPoint); }
    // In the parent's space, with scale and rotation, without the children, also while hidden.
    Rect boundingBox() const;
    Rect worldBox() const;
    // Whether a point of the screen lies in the bounding box.
    bool isAt(Vec2 worldPoint) const;
    // Whether the bounding boxes of two nodes of one parent meet.
    bool meets(const Node& other) const { return boundingBox().intersects(other.boundingBox()); }

    // The action takes its first step in the next frame. The tag serves to stop it.
    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunningActions() const;
    // A throttle: true, and busy for the given time, if the node runs no action.
    bool takeTurn(double seconds);

    // Schedules run after the actions of a frame, and do not count as actions.
    void scheduleOnce(double seconds, Callback callback);
    // With an interval of 0, every frame.
    void schedule(double interval, Callback callback);
    void unscheduleAll();

    // Advances the actions and schedules of this node and all below it.
    void advance(double seconds);

    virtual void draw(Renderer&, const Transform&) const {}
    virtual bool clipsChildren() const { return false; }

    // Offered to every node from the topmost down, until one answers true and so keeps the touch.
    // The rest of a kept touch goes to its keeper alone, the rest of any other to every node.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void onKeyReleased() {}
    // The node's scene is about to be replaced.
    virtual void onLeaving() {}

private:
    struct Running {
        Action action;
        int tag = kNoTag;
        bool stopped = false;
    };
    using RunningList = std::vector<std::shared_ptr<Running>>;
    using DueList = std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<Running>>>;

    void adopt(std::shared_ptr<Node> child, int z);
    void sortChildren();
    void stopEverything();
    void collect(RunningList Node::*list, DueList& due);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    // The order of adding, which places children of equal z.
    int childrenAdded_ = 0;
    int arrival_ = 0;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    double rotation_ = 0;
    bool visible_ = true;
    int opacity_ = kOpaque;
    int tag_ = kNoTag;
    int z_ = 0;
    int globalZ_ = 0;
    RunningList actions_;
    RunningList schedules_;
};

// A node with its place on the screen and the area that it is cut to.
struct PlacedNode {
    Node* node;
    Transform toWorld;
    std::optional<Rect> clip;
};

enum class Hidden { Skip, Include };

// The root and all below it, from the bottom up.
std::vector<PlacedNode> drawingOrder(Node& root, Hidden hidden);
void drawTree(Node& root, Renderer& renderer);

}  // namespace mirabun
