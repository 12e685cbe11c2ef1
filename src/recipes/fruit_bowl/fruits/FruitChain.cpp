/*
 * Keeps the order in which each group's fruits are prepared and moves from one to the next. The
 * first fruit is made as a layer for a scene that already runs, and the later ones as scenes of
 * their own.
 */
#include "recipes/fruit_bowl/fruits/FruitChain.h"

#include "recipes/fruit_bowl/fruits/Banana.h"
#include "recipes/fruit_bowl/fruits/BlackBerry.h"
#include "recipes/fruit_bowl/fruits/BlueBerry.h"
#include "recipes/fruit_bowl/fruits/Grapes.h"
#include "recipes/fruit_bowl/fruits/Kiwi.h"
#include "recipes/fruit_bowl/fruits/Mango.h"
#include "recipes/fruit_bowl/fruits/Orange.h"
#include "recipes/fruit_bowl/fruits/Pineapple.h"
#include "recipes/fruit_bowl/fruits/Straberry.h"
#include "recipes/fruit_bowl/fruits/Watermalon.h"

namespace mirabun {
namespace {

// A fruit, and the scene that prepares it.
struct Link {
    Fruit fruit;
    std::shared_ptr<Layer> (*createLayer)();
    Scene (*createScene)();
};

// Ties a class to its own `kFruit`, so a link cannot pair a fruit with another one's scene.
template <class T>
constexpr Link kLink{T::kFruit, []() -> std::shared_ptr<Layer> { return create<T>(); },
                     createScene<T>};

using Chain = std::array<Link, 4>;

// A fruit may stand only once in a chain, since the search stops at the first match. Each group
// must hold the same fruits as its plates in the big bowl's scene.
constexpr std::array<Chain, kFruitGroups> kChains{{
    {kLink<Kiwi>, kLink<Mango>, kLink<Watermalon>, kLink<BlueBerry>},
    {kLink<Pineapple>, kLink<Grapes>, kLink<Banana>, kLink<BlackBerry>},
    {kLink<Straberry>, kLink<Orange>, kLink<Kiwi>, kLink<BlackBerry>},
}};

const Chain& currentChain() {
    return kChains.at(game.FruitGroup - 1);
}

}  // namespace

std::shared_ptr<Layer> createFirstFruit() {
    return currentChain().front().createLayer();
}

// In group 3 the orange leads to the kiwi, but in group 1 the kiwi leads to the mango. The last
// fruit is tested first, so `std::next` cannot run past the end. A fruit that is not in the chain
// goes nowhere.
void handOverFrom(Fruit fruit) {
    const Chain& chain = currentChain();
    if (fruit == chain.back().fruit) {
        ScreenManager::onFruit_Bowl2();
    } else if (const auto link = std::ranges::find(chain, fruit, &Link::fruit);
               link != chain.end()) {
        ScreenManager::goToScene(std::next(link)->createScene());
    }
}

}  // namespace mirabun
