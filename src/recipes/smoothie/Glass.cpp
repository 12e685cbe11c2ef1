/*
 * Builds the serving glass from a back and a front prop, with the smoothie as a child of the back.
 * Both the pictures and the mask depend on state at the moment of the call: game.SmoothieNo must
 * already be set, and the glass must already stand where it will stay.
 */
#include "recipes/smoothie/Glass.h"

#include "engine/Files.h"
#include "recipes/template/Snapshot.h"

namespace mirabun {
namespace {

constexpr int kBackZ = 1;
constexpr int kFrontZ = 12;
// Over a straw.
constexpr int kContentZ = 1;
// The shape of the glass's inside, which is cut out of the mask.
constexpr const char* kEraser = "smoothie2_black_image.png";

}  // namespace

Glass::Glass(RecipeScene& scene, Vec2 at, double scale)
    : glassBack(scene.addProp("smoothie2_glass_back.png", at, kBackZ)),
      glassContent(addCentred(glassBack, ofSmoothie("smoothie2_flavour_"), kContentZ)),
      glassFront(scene.addProp("smoothie2_glass_front.png", at, kFrontZ)) {
    // The content takes its scale from the back, but the front is a prop of its own and must be
    // scaled alike.
    glassBack->setScale(scale * scene.scaleMin);
    glassFront->setScale(scale * scene.scaleMin);
}

void Glass::addMask(RecipeScene& scene, int z) const {
    // The hole uses the back's present position and scale, so a glass moved later would leave it
    // behind.
    auto* maskTexture = scene.add<Snapshot>(z, scene, std::vector<Node*>{glassBack});
    maskTexture->cutOut(kEraser, glassBack->position(), glassBack->scale().x);
}

std::string ofSmoothie(std::string_view start, std::string_view end) {
    return numbered(start, game.SmoothieNo, end);
}

}  // namespace mirabun
