/*
 * Makes a flavour entirely from plates: six chopped foods, each shown directly at its place in the
 * jug. Every food pairs its plate points with jug points of the same index, and the steps run in
 * the order in which they are queued.
 */
#include "recipes/smoothie/Smoothie4.h"

namespace mirabun {
namespace {

constexpr Chopped kLettuce{
    "smoothie1_lettuce",
    "add lettuce.mp3",
    {{{106, 149}, {237, 135}, {163, 133}, {113, 109}, {208, 117}, {159, 154}, {131, 134}}}};
constexpr PiecePoints kLettuceInJug{
    {{143, 112}, {99, 131}, {117, 108}, {121, 82}, {111, 111}, {160, 110}, {104, 102}}};

constexpr Chopped kBeet{
    "smoothie1_beet",
    "add beet.mp3",
    {{{109, 112}, {176, 113}, {272, 118}, {138, 99}, {228, 95}, {232, 135}, {89, 113}}}};
// Beet starts at height 138, just above the lettuce, whose highest piece is at 131.
constexpr PiecePoints kBeetInJug{
    {{89, 139}, {119, 150}, {88, 160}, {192, 147}, {154, 174}, {101, 167}, {65, 138}}};

constexpr Chopped kStrawberry{
    "smoothie1_straw",
    "add strawberry.mp3",
    {{{108, 120}, {181, 105}, {274, 104}, {158, 93}, {220, 138}, {206, 103}, {83, 104}}}};
constexpr PiecePoints kStrawberryInJug{
    {{148, 155}, {94, 171}, {185, 172}, {111, 183}, {152, 188}, {109, 195}, {61, 179}}};

constexpr Chopped kGinger{
    "smoothie1_ginger",
    "add ginger.mp3",
    {{{101, 113}, {164, 99}, {251, 107}, {215, 128}, {139, 100}, {206, 99}, {141, 137}}}};
// These heights, 157 to 204, overlap the strawberry's 155 to 195, so the ginger lies among the
// strawberries rather than in a layer above them.
constexpr PiecePoints kGingerInJug{
    {{124, 181}, {101, 160}, {156, 176}, {68, 157}, {120, 204}, {173, 197}, {69, 191}}};

// The ice itself is shared, but its places are not: they depend on what already fills this jug.
// Here it reaches down to 154, among the fruit.
constexpr PiecePoints kIceInJug{
    {{153, 174}, {61, 154}, {87, 183}, {150, 197}, {191, 194}, {99, 199}, {52, 199}}};

}  // namespace

Smoothie4::Smoothie4() : FlavourScene({.number = 4}) {}

void Smoothie4::addIngredients() {
    addPlateStep(kBanana, kBananaInJug, Arrival::InPlace);
    addPlateStep(kLettuce, kLettuceInJug, Arrival::InPlace);
    addPlateStep(kBeet, kBeetInJug, Arrival::InPlace);
    addPlateStep(kStrawberry, kStrawberryInJug, Arrival::InPlace);
    addPlateStep(kGinger, kGingerInJug, Arrival::InPlace);
    addPlateStep(kIce, kIceInJug, Arrival::InPlace);
}

}  // namespace mirabun
