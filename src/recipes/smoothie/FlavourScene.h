#pragma once

#include "recipes/smoothie/Blender.h"
#include "recipes/smoothie/Ingredients.h"
#include "recipes/template/Pour.h"

namespace mirabun {

// The scene in which a smoothie is made: its ingredients go into the jug one by one, and the
// blender does the rest. A flavour lists its ingredients in `addIngredients`.
class FlavourScene : public RecipeScene {
protected:
    struct Flavour {
        int number;
        // How far above the jug its lid waits.
        double capHeight = 1500;
        // From the moment a piece starts to slide off the plate until its whoosh.
        double whooshDelay = 0;
    };

    // How a piece that has left the plate comes to its place in the jug.
    enum class Arrival { FromMouth, InPlace };

    explicit FlavourScene(const Flavour& flavour);

    virtual void addIngredients() = 0;

    // The four ways into the jug. The targets are in the jug's space.
    void addPlateStep(const Chopped& food, const PiecePoints& jugTargets,
                      Arrival arrival = Arrival::FromMouth);
    void addHoneyStep();
    void addSpoonStep(const Spoonful& food);
    // Returns the container.
    Sprite* addPourStep(const Pourable& food);

    std::optional<Blender> blender;

private:
    // A piece on the plate, and the copy that takes its place in the jug.
    struct Piece {
        Sprite* onPlate;
        Sprite* inJug;
        Vec2 jugTarget;
    };
    struct Honey {
        Sprite* honeyJar;
        Sprite* honeyJarFront;
        Sprite* honeySpoon;
        Sprite* spoonHoney;
        Sprite* jugHoney;
    };

    void addSprites() final;
    void addSteps() final;

    Vec2 overJug(Vec2 design) const { return onTableBy(Blender::kJugOnTable, design); }
    Tool toolForJug(Sprite* sprite, Vec2 rest, Vec2 hint, double hintRotation = 210) const;
    Piece addPiece(const Chopped& food, int slot, Vec2 jugTarget, Arrival arrival);
    void PlateAction(const std::vector<Piece>& pieces);
    void HoneyDropAction(const Honey& honey);
    void emptySpoon(Sprite* spoon, Sprite* spoonLoad, Sprite* jugLayer);
    Pour::Params pourOf(const Pourable& food, Sprite* container);

    const Flavour flavour_;
    Sprite* plate = nullptr;
};

}  // namespace mirabun
