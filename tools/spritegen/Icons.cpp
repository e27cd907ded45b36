/*
 * Draws the icons as stacks of flat coloured shapes and finds them by name. Each drawing function
 * works in a unit square with y growing downwards and calls Fill from back to front, so later
 * shapes cover earlier ones and the order of the calls is part of the picture. A table at the end
 * ties each name to its function; FindIcon and IconNames both read that table, so an icon exists
 * for callers once it has a row there.
 */
#include "tools/spritegen/Icons.h"

#include <cmath>
#include <numbers>

namespace spritegen {
namespace {

// Each drawing keeps a margin of about a tenth of the square, so the drop shadow fits.

void StarIcon(Painter& p) {
    // Centred at 0.54 because a five-pointed star with a tip up reaches 0.44 above its centre but
    // only about 0.36 below it. That puts it between y 0.10 and 0.90, with even margins. The
    // second star has nearly the same proportions, so the darker one shows as an even rim.
    p.Fill(Star({0.5f, 0.54f}, 0.44f, 0.19f, 5), "#F9A825");
    p.Fill(Star({0.5f, 0.54f}, 0.32f, 0.14f, 5), "#FFE066");
}

void SugarCube(Painter& p) {
    // The dark hexagon lies under the three faces and shows through the gaps between them as
    // edges: the left face ends at x 0.48 and the right one starts at 0.52. Moving a face changes
    // the width of its edge.
    p.Fill(Polygon({{0.5f, 0.1f}, {0.88f, 0.29f}, {0.88f, 0.73f}, {0.5f, 0.92f}, {0.12f, 0.73f}, {0.12f, 0.29f}}),
           "#9FA3B8");
    p.Fill(Polygon({{0.5f, 0.14f}, {0.84f, 0.31f}, {0.5f, 0.48f}, {0.16f, 0.31f}}), "#FFFFFF");
    p.Fill(Polygon({{0.16f, 0.34f}, {0.48f, 0.5f}, {0.48f, 0.87f}, {0.16f, 0.71f}}), "#E8EAF2");
    p.Fill(Polygon({{0.52f, 0.5f}, {0.84f, 0.34f}, {0.84f, 0.71f}, {0.52f, 0.87f}}), "#CDD1E0");
    // Two grains lie on the top face and one on each side face.
    for (Point grain : {Point{0.4f, 0.3f}, Point{0.58f, 0.26f}, Point{0.3f, 0.55f}, Point{0.7f, 0.62f}})
        p.Fill(Circle(grain, 0.018f), "#B8BCCF");
}

void SodaCan(Painter& p) {
    p.Fill(Box({0.28f, 0.16f}, {0.72f, 0.9f}, 0.07f), "#C62828");
    p.Fill(Box({0.28f, 0.42f}, {0.72f, 0.58f}), "#FFFFFF");
    p.Fill(Ellipse({0.5f, 0.5f}, 0.16f, 0.04f, -12.0f), "#C62828");
    // The lid spans x 0.29 to 0.71, just inside the can, and covers its straight top edge so that
    // the can looks round.
    p.Fill(Ellipse({0.5f, 0.17f}, 0.21f, 0.05f), "#CFD8DC");
    p.Fill(Ellipse({0.55f, 0.16f}, 0.06f, 0.02f), "#78909C");
    // The highlight comes after the white band so that it runs unbroken down the can.
    p.Fill(Box({0.34f, 0.22f}, {0.39f, 0.82f}, 0.02f), "#E57373");
}

void CoffeeCup(Painter& p) {
    p.Fill(Ellipse({0.47f, 0.86f}, 0.36f, 0.07f), "#9E9E9E");
    // The handle is a full ring centred on the cup's right edge, which is at x 0.73 for y 0.54.
    // The cup painted next hides its left half.
    p.Fill(Ring({0.73f, 0.54f}, 0.07f, 0.13f), "#ECEFF1");
    p.Fill(Polygon({{0.18f, 0.36f}, {0.76f, 0.36f}, {0.68f, 0.84f}, {0.26f, 0.84f}}), "#ECEFF1");
    // 0.47 +- 0.29 gives 0.18 and 0.76, the top corners of the cup, so the drink meets the rim
    // exactly. Change both together.
    p.Fill(Ellipse({0.47f, 0.36f}, 0.29f, 0.06f), "#6D4C41");
    for (float x : {0.38f, 0.56f}) p.Fill(Segment({x, 0.1f}, {x + 0.03f, 0.24f}, 0.035f), "#B0BEC5");
}

void MilkCarton(Painter& p) {
    p.Fill(Box({0.4f, 0.08f}, {0.6f, 0.2f}), "#E3F2FD");
    p.Fill(Polygon({{0.26f, 0.38f}, {0.4f, 0.18f}, {0.6f, 0.18f}, {0.74f, 0.38f}}), "#BBDEFB");
    p.Fill(Box({0.26f, 0.38f}, {0.74f, 0.92f}), "#FAFAFA");
    p.Fill(Box({0.26f, 0.54f}, {0.74f, 0.74f}), "#1E88E5");
    p.Fill(Circle({0.5f, 0.65f}, 0.06f), "#FFFFFF");
    // Joins the circle to form a drop. The lower corners at y 0.63 lie inside the circle, so no
    // step shows at the sides.
    p.Fill(Polygon({{0.45f, 0.63f}, {0.5f, 0.53f}, {0.55f, 0.63f}}), "#FFFFFF");
}

void PaperRoll(Painter& p) {
    // The hanging sheet overlaps the roll by 0.02 in the same colour, so no seam shows between
    // them.
    p.Fill(Box({0.18f, 0.74f}, {0.46f, 0.9f}), "#F5F5F5");
    p.Fill(Box({0.18f, 0.28f}, {0.74f, 0.76f}), "#F5F5F5");
    p.Fill(Ellipse({0.18f, 0.52f}, 0.08f, 0.24f), "#E0E0E0");
    p.Fill(Ellipse({0.74f, 0.52f}, 0.1f, 0.24f), "#FFFFFF");
    p.Fill(Ellipse({0.74f, 0.52f}, 0.04f, 0.09f), "#8D6E63");
    // The last line ends at x 0.615, short of the end face that starts at 0.64, so these can be
    // painted after it.
    for (float x : {0.32f, 0.46f, 0.6f}) p.Fill(Box({x, 0.3f}, {x + 0.015f, 0.74f}), "#E0E0E0");
}

// A bottle: cap, neck, round shoulders, body and label, in the given colours.
void Bottle(Painter& p, float halfWidth, const char* glass, const char* label, const char* cap) {
    p.Fill(Box({0.44f, 0.1f}, {0.56f, 0.38f}), glass);
    // The ellipse rounds the shoulders: it is as wide as the body and centred on the body's top
    // edge. Neck and cap have a fixed width, so halfWidth has to stay well above the neck's 0.06.
    p.Fill(Ellipse({0.5f, 0.44f}, halfWidth, 0.12f), glass);
    p.Fill(Box({0.5f - halfWidth, 0.44f}, {0.5f + halfWidth, 0.93f}, 0.06f), glass);
    // Inset by 0.02 on both sides: with halfWidth 0.16 the glass spans x 0.34 to 0.66 and the
    // label 0.36 to 0.64.
    p.Fill(Box({0.52f - halfWidth, 0.58f}, {0.48f + halfWidth, 0.78f}), label);
    p.Fill(Box({0.43f, 0.05f}, {0.57f, 0.13f}, 0.02f), cap);
    // Placed from the left edge of the glass, so it follows the width, and painted after the label
    // so that it crosses it.
    p.Fill(Box({0.56f - halfWidth, 0.46f}, {0.6f - halfWidth, 0.9f}, 0.02f), "#FFFFFF40");
}

void WineBottle(Painter& p) { Bottle(p, 0.16f, "#5B0F1F", "#F5E6C8", "#C62828"); }
void BeerBottle(Painter& p) { Bottle(p, 0.17f, "#8D5524", "#FFD54F", "#FFB300"); }

void DrinkingBottle(Painter& p) {
    // Spout, cap and body overlap by 0.02 from one to the next, so no background shows between
    // them.
    p.Fill(Box({0.46f, 0.06f}, {0.54f, 0.18f}, 0.02f), "#263238");
    p.Fill(Box({0.36f, 0.16f}, {0.64f, 0.3f}, 0.03f), "#37474F");
    p.Fill(Box({0.31f, 0.28f}, {0.69f, 0.93f}, 0.1f), "#29B6F6");
    for (float y : {0.5f, 0.6f, 0.7f}) p.Fill(Box({0.31f, y}, {0.69f, y + 0.03f}), "#0288D1");
}

void Football(Painter& p) {
    p.Fill(Circle({0.5f, 0.5f}, 0.42f), "#212121");
    p.Fill(Circle({0.5f, 0.5f}, 0.39f), "#FFFFFF");
    for (int i = 0; i < 5; ++i) {
        const float angle = float(i) * 72.0f * std::numbers::pi_v<float> / 180.0f;
        // Sine for x and minus cosine for y start at the top and go clockwise. Step 0 gives (0.5,
        // 0.14), step 1 about (0.84, 0.39).
        const Point tip{0.5f + 0.36f * std::sin(angle), 0.5f - 0.36f * std::cos(angle)};
        p.Fill(Segment({0.5f, 0.5f}, tip, 0.025f), "#212121");
        // A patch reaches 0.36 + 0.09 = 0.45 from the centre, past the white disc's 0.39; the
        // intersection trims it so the ball keeps its round outline.
        p.Fill(Intersect(Circle(tip, 0.09f), Circle({0.5f, 0.5f}, 0.39f)), "#212121");
    }
    // Comes after the loop to cover the point where the five seams meet.
    p.Fill(RegularPolygon({0.5f, 0.5f}, 0.13f, 5), "#212121");
}

void RubberBall(Painter& p) {
    p.Fill(Circle({0.5f, 0.5f}, 0.42f), "#E53935");
    // The stripe's half length of 0.5 exceeds the ball's radius of 0.42, so it runs right to the
    // edge, and the intersection cuts off the rest.
    p.Fill(Intersect(Ellipse({0.5f, 0.5f}, 0.5f, 0.11f, -20.0f), Circle({0.5f, 0.5f}, 0.42f)), "#FFEB3B");
    p.Fill(Circle({0.36f, 0.33f}, 0.07f), "#FFFFFF99");
}

void Lollipop(Painter& p) {
    // The stick starts at y 0.6, behind the head that reaches down to 0.7, so the joint stays
    // hidden.
    p.Fill(Segment({0.5f, 0.6f}, {0.5f, 0.94f}, 0.06f), "#F5F5F5");
    p.Fill(Circle({0.5f, 0.38f}, 0.32f), "#EC407A");
    p.Fill(Ring({0.5f, 0.38f}, 0.2f, 0.25f), "#FFFFFF");
    p.Fill(Ring({0.5f, 0.38f}, 0.08f, 0.13f), "#FFFFFF");
}

void Key(Painter& p) {
    p.Fill(Ring({0.28f, 0.5f}, 0.08f, 0.19f), "#FFB300");
    // The shaft starts at x 0.44, within the ring that spans 0.36 to 0.47 on this side: it joins
    // the bow without entering its hole. One colour throughout makes the parts read as a single
    // piece.
    p.Fill(Box({0.44f, 0.45f}, {0.92f, 0.55f}, 0.02f), "#FFB300");
    p.Fill(Box({0.68f, 0.55f}, {0.75f, 0.69f}), "#FFB300");
    p.Fill(Box({0.82f, 0.55f}, {0.89f, 0.74f}), "#FFB300");
}

void Boss(Painter& p) {
    p.Fill(
        Polygon(
            {{0.1f, 0.76f}, {0.1f, 0.3f}, {0.31f, 0.52f}, {0.5f, 0.18f}, {0.69f, 0.52f}, {0.9f, 0.3f}, {0.9f, 0.76f}}),
        "#FFB300");
    // Overlaps the base of the crown, which ends at y 0.76, so that the band closes it without a
    // gap.
    p.Fill(Box({0.1f, 0.74f}, {0.9f, 0.87f}, 0.02f), "#FF8F00");
    for (Point tip : {Point{0.1f, 0.28f}, Point{0.5f, 0.16f}, Point{0.9f, 0.28f}})
        p.Fill(Circle(tip, 0.05f), "#E53935");
    p.Fill(Circle({0.5f, 0.6f}, 0.06f), "#1E88E5");
}

void PotChaser(Painter& p) {
    // One bar makes both handles: the pot painted over its middle leaves 0.11 showing on either
    // side.
    p.Fill(Box({0.07f, 0.46f}, {0.93f, 0.53f}, 0.03f), "#546E7A");
    p.Fill(Box({0.18f, 0.4f}, {0.82f, 0.86f}, 0.08f), "#78909C");
    p.Fill(Ellipse({0.5f, 0.4f}, 0.34f, 0.07f), "#90A4AE");
    p.Fill(Circle({0.5f, 0.3f}, 0.05f), "#37474F");
    for (float x : {0.38f, 0.62f}) {
        p.Fill(Circle({x, 0.62f}, 0.07f), "#FFFFFF");
        p.Fill(Circle({x, 0.64f}, 0.035f), "#212121");
    }
    // The brows must follow the eyes, because their inner ends at y 0.56 overlap the tops of the
    // eyes at 0.55.
    p.Fill(Segment({0.3f, 0.52f}, {0.44f, 0.56f}, 0.03f), "#212121");  // angry brows
    p.Fill(Segment({0.7f, 0.52f}, {0.56f, 0.56f}, 0.03f), "#212121");
}

void Vacuum(Painter& p) {
    // The lower end lies inside the body painted later, which hides it; the upper end shares the
    // point (0.8, 0.18) with the tube, so the two meet in a bend.
    p.Fill(Segment({0.58f, 0.56f}, {0.8f, 0.18f}, 0.05f), "#424242");
    p.Fill(Segment({0.8f, 0.18f}, {0.86f, 0.84f}, 0.05f), "#616161");
    p.Fill(Box({0.74f, 0.83f}, {0.96f, 0.9f}, 0.02f), "#424242");
    p.Fill(Ellipse({0.37f, 0.64f}, 0.27f, 0.2f), "#7E57C2");
    p.Fill(Ellipse({0.33f, 0.58f}, 0.12f, 0.06f), "#B39DDB");
    for (float x : {0.22f, 0.52f}) p.Fill(Circle({x, 0.83f}, 0.07f), "#212121");
}

void Toaster(Painter& p) {
    // The slices go down to y 0.44 and the housing starts at 0.4, so it covers their lower ends.
    // The slots painted on top are 0.02 wider on both sides, which makes the bread seem to stand
    // in them.
    p.Fill(Box({0.29f, 0.2f}, {0.46f, 0.44f}, 0.04f), "#D7A35E");
    p.Fill(Box({0.54f, 0.26f}, {0.71f, 0.44f}, 0.04f), "#C68B45");
    p.Fill(Box({0.14f, 0.4f}, {0.86f, 0.88f}, 0.12f), "#B0BEC5");
    p.Fill(Box({0.27f, 0.4f}, {0.48f, 0.45f}), "#37474F");
    p.Fill(Box({0.52f, 0.4f}, {0.73f, 0.45f}), "#37474F");
    p.Fill(Box({0.86f, 0.56f}, {0.93f, 0.62f}, 0.01f), "#37474F");
    p.Fill(Box({0.2f, 0.66f}, {0.8f, 0.7f}), "#90A4AE");
}

void LawnMower(Painter& p) {
    // The handle starts inside the deck, which is painted over its lower end.
    p.Fill(Segment({0.64f, 0.58f}, {0.88f, 0.14f}, 0.04f), "#616161");
    p.Fill(Segment({0.8f, 0.1f}, {0.95f, 0.18f}, 0.06f), "#212121");
    p.Fill(Box({0.1f, 0.55f}, {0.72f, 0.78f}, 0.05f), "#43A047");
    p.Fill(Box({0.24f, 0.42f}, {0.54f, 0.56f}, 0.03f), "#2E7D32");
    for (float x : {0.2f, 0.62f}) {
        p.Fill(Circle({x, 0.8f}, 0.1f), "#212121");
        p.Fill(Circle({x, 0.8f}, 0.04f), "#9E9E9E");
    }
}

void TennisMachine(Painter& p) {
    p.Fill(Box({0.44f, 0.32f}, {0.64f, 0.5f}), "#37474F");
    p.Fill(Box({0.08f, 0.44f}, {0.62f, 0.86f}, 0.05f), "#455A64");
    p.Fill(Circle({0.35f, 0.65f}, 0.1f), "#263238");
    for (float x : {0.18f, 0.52f}) p.Fill(Circle({x, 0.88f}, 0.05f), "#212121");
    // Kept as a shape because it is both painted and used to clip the seams.
    const Shape ball = Circle({0.76f, 0.3f}, 0.15f);
    p.Fill(ball, "#C6FF00");
    // The seams are arcs of two rings centred 0.2 to the right and left of the ball's centre, so
    // they curve towards each other; the intersection drops whatever lies outside the ball.
    p.Fill(Intersect(Ring({0.96f, 0.3f}, 0.12f, 0.15f), ball), "#FFFFFF");
    p.Fill(Intersect(Ring({0.56f, 0.3f}, 0.12f, 0.15f), ball), "#FFFFFF");
}

void Chainsaw(Painter& p) {
    p.Fill(Box({0.4f, 0.44f}, {0.95f, 0.62f}, 0.09f), "#616161");
    // The inset of 0.03 leaves a darker border around the bar for the chain. The housing painted
    // next covers the left end of both.
    p.Fill(Box({0.43f, 0.47f}, {0.92f, 0.59f}, 0.06f), "#CFD8DC");
    p.Fill(Box({0.08f, 0.34f}, {0.5f, 0.74f}, 0.08f), "#FF7043");
    p.Fill(Segment({0.14f, 0.24f}, {0.42f, 0.24f}, 0.05f), "#37474F");
    p.Fill(Segment({0.14f, 0.24f}, {0.14f, 0.36f}, 0.05f), "#37474F");
    p.Fill(Circle({0.28f, 0.54f}, 0.07f), "#BF360C");
}

void LeafBlower(Painter& p) {
    p.Fill(Segment({0.38f, 0.6f}, {0.86f, 0.8f}, 0.1f), "#616161");
    p.Fill(Ellipse({0.28f, 0.55f}, 0.2f, 0.16f), "#FBC02D");
    p.Fill(Segment({0.18f, 0.36f}, {0.4f, 0.36f}, 0.05f), "#37474F");
    // The leaf's tilt and the vein below belong together: the vein's midpoint is the leaf's centre
    // and it rises at about the same angle.
    p.Fill(Ellipse({0.76f, 0.32f}, 0.16f, 0.08f, -35.0f), "#7CB342");
    p.Fill(Segment({0.66f, 0.4f}, {0.86f, 0.24f}, 0.015f), "#33691E");
}

void Sprinkler(Painter& p) {
    p.Fill(Box({0.33f, 0.8f}, {0.67f, 0.92f}, 0.03f), "#607D8B");
    p.Fill(Box({0.46f, 0.46f}, {0.54f, 0.82f}), "#78909C");
    p.Fill(Circle({0.5f, 0.46f}, 0.08f), "#455A64");
    for (int i = -2; i <= 2; ++i) {
        // Angles in radians from -1 to 1 fan the drops out around the top. The middle one is at
        // (0.5, 0.16), the outermost at about x 0.2 and 0.8, y 0.3.
        const float angle = float(i) * 0.5f;
        const Point drop{0.5f + 0.36f * std::sin(angle), 0.46f - 0.3f * std::cos(angle)};
        p.Fill(Circle(drop, 0.05f), "#29B6F6");
        // The triangle gives the circle its pointed top. Its lower corners lie just inside the
        // circle, so the outline stays smooth.
        p.Fill(Polygon(
                   {{drop.x - 0.045f, drop.y - 0.015f}, {drop.x, drop.y - 0.1f}, {drop.x + 0.045f, drop.y - 0.015f}}),
               "#29B6F6");
    }
}

void BikeWheel(Painter& p) {
    // Eight spokes, 45 degrees apart, end at 0.34, under the rim that starts at 0.33. Rim and hub
    // are painted afterwards to hide both ends.
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * std::numbers::pi_v<float> / 4.0f;
        p.Fill(Segment({0.5f, 0.5f}, {0.5f + 0.34f * std::sin(angle), 0.5f - 0.34f * std::cos(angle)}, 0.015f),
               "#9E9E9E");
    }
    p.Fill(Ring({0.5f, 0.5f}, 0.33f, 0.36f), "#B0BEC5");
    p.Fill(Ring({0.5f, 0.5f}, 0.36f, 0.43f), "#212121");
    p.Fill(Circle({0.5f, 0.5f}, 0.05f), "#616161");
}

void CarWheel(Painter& p) {
    p.Fill(Circle({0.5f, 0.5f}, 0.43f), "#212121");
    p.Fill(Ring({0.5f, 0.5f}, 0.36f, 0.37f), "#424242");
    p.Fill(Circle({0.5f, 0.5f}, 0.24f), "#BDBDBD");
    p.Fill(Circle({0.5f, 0.5f}, 0.07f), "#757575");
    for (int i = 0; i < 5; ++i) {
        const float angle = float(i) * 72.0f * std::numbers::pi_v<float> / 180.0f;
        // At 0.14 from the centre the bolts sit between the hub, which ends at 0.07, and the edge
        // of the disc at 0.24.
        p.Fill(Circle({0.5f + 0.14f * std::sin(angle), 0.5f - 0.14f * std::cos(angle)}, 0.025f), "#616161");
    }
}

void Jackhammer(Painter& p) {
    p.Fill(Box({0.16f, 0.08f}, {0.84f, 0.19f}, 0.05f), "#424242");
    p.Fill(Box({0.34f, 0.18f}, {0.66f, 0.62f}, 0.06f), "#F9A825");
    p.Fill(Box({0.34f, 0.3f}, {0.66f, 0.34f}), "#F57F17");
    p.Fill(Box({0.42f, 0.62f}, {0.58f, 0.72f}), "#616161");
    p.Fill(Polygon({{0.45f, 0.72f}, {0.55f, 0.72f}, {0.5f, 0.95f}}), "#9E9E9E");
}

void ConcreteMixer(Painter& p) {
    p.Fill(Segment({0.36f, 0.6f}, {0.24f, 0.9f}, 0.04f), "#616161");
    p.Fill(Segment({0.64f, 0.6f}, {0.76f, 0.9f}, 0.04f), "#616161");
    p.Fill(Segment({0.16f, 0.9f}, {0.84f, 0.9f}, 0.04f), "#424242");
    // Used twice, to paint the drum and to clip its stripes, so the two cannot drift apart.
    const Shape drum = Ellipse({0.48f, 0.46f}, 0.34f, 0.22f, -20.0f);
    p.Fill(drum, "#FF7043");
    for (float x : {0.3f, 0.5f, 0.7f})
        p.Fill(Intersect(Segment({x - 0.08f, 0.2f}, {x + 0.08f, 0.72f}, 0.06f), drum), "#FFCCBC");
    // Centred on the raised end of the drum: 0.34 along a 20 degree tilt from (0.48, 0.46) is
    // about (0.80, 0.34).
    p.Fill(Ellipse({0.8f, 0.33f}, 0.05f, 0.11f, -20.0f), "#5D4037");
}

void Finish(Painter& p) {
    p.Fill(Segment({0.2f, 0.08f}, {0.2f, 0.93f}, 0.05f), "#5D4037");
    constexpr int kColumns = 5, kRows = 3;
    // The flag's corner and cell size: 5 by 3 cells of 0.12 end at x 0.83 and y 0.46. An even sum
    // of row and column gives a dark cell, starting with the one at the top left.
    const float x0 = 0.23f, y0 = 0.1f, cell = 0.12f;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            p.Fill(Box({x0 + cell * float(column), y0 + cell * float(row)},
                       {x0 + cell * float(column + 1), y0 + cell * float(row + 1)}),
                   (row + column) % 2 == 0 ? "#212121" : "#FAFAFA");
}

void Dash(Painter& p) {
    p.Fill(Polygon({{0.6f, 0.05f},
                    {0.2f, 0.56f},
                    {0.46f, 0.56f},
                    {0.34f, 0.95f},
                    {0.82f, 0.4f},
                    {0.55f, 0.4f},
                    {0.7f, 0.05f}}),
           "#FFEB3B");
    // A smaller bolt inside the first one; the stronger yellow stays visible around it as a rim.
    p.Fill(Polygon({{0.6f, 0.12f}, {0.3f, 0.5f}, {0.48f, 0.5f}, {0.45f, 0.62f}, {0.62f, 0.44f}, {0.5f, 0.44f}}),
           "#FFF59D");
}

// The game's desktop icon: the figure on its pivot foot, the other leg and the arms swung out,
// on a round badge.
void AppIcon(Painter& p) {
    p.Fill(Circle({0.5f, 0.5f}, 0.45f), "#1E88E5");
    p.Fill(Circle({0.5f, 0.5f}, 0.4f), "#64B5F6");
    p.Fill(Ellipse({0.47f, 0.84f}, 0.16f, 0.035f), "#1565C0");
    p.Fill(Segment({0.47f, 0.83f}, {0.5f, 0.6f}, 0.07f), "#37474F");
    // Both legs meet at (0.5, 0.6), which lies under the body painted next, so the joint is
    // hidden.
    p.Fill(Segment({0.5f, 0.6f}, {0.74f, 0.5f}, 0.07f), "#37474F");
    p.Fill(Ellipse({0.5f, 0.46f}, 0.12f, 0.17f, 18.0f), "#FFB300");
    p.Fill(Segment({0.44f, 0.4f}, {0.22f, 0.28f}, 0.05f), "#FFB300");
    p.Fill(Segment({0.56f, 0.42f}, {0.76f, 0.34f}, 0.05f), "#FFB300");
    p.Fill(Circle({0.44f, 0.24f}, 0.09f), "#FFE0B2");
    p.Fill(Circle({0.47f, 0.22f}, 0.015f), "#263238");
}

// The name refers to a string literal, which lives as long as the program.
struct Entry {
    std::string_view name;
    IconDrawing draw;
};

// Names are compared exactly, spelling and underscores included, so changing one here means
// changing it wherever it is looked up. The row order is the order IconNames returns.
constexpr Entry kIcons[] = {
    {"Mission_Icon_Star_01", StarIcon},
    {"Mission_Icon_Finish_01", Finish},
    {"Mission_Icon_Dash_01", Dash},
    {"Mission_Icon_SugarCube_01", SugarCube},
    {"Mission_Icon_SodaCan_01", SodaCan},
    {"Mission_Icon_CoffeeCup_01", CoffeeCup},
    {"Mission_Icon_Milk_Carton_01", MilkCarton},
    {"Mission_Icon_Paper_Roll_01", PaperRoll},
    {"Mission_Icon_Wine_Bottle_01", WineBottle},
    {"Mission_Icon_Drinking_Bottle_01", DrinkingBottle},
    {"Mission_Icon_Football_01", Football},
    {"Mission_Icon_RubberBall_01", RubberBall},
    {"Mission_Icon_Beer_Bottle_01", BeerBottle},
    {"Mission_Icon_Lollipop_01", Lollipop},
    {"Mission_Icon_Key_01", Key},
    {"Mission_Icon_Boss_01", Boss},
    {"Mission_Icon_PotChaser_01", PotChaser},
    {"Mission_Icon_Vacuum_01", Vacuum},
    {"Mission_Icon_Toaster_01", Toaster},
    {"Mission_Icon_Lawn_Mower_01", LawnMower},
    {"Mission_Icon_Tennis_Machine_01", TennisMachine},
    {"Mission_Icon_Chainsaw_01", Chainsaw},
    {"Mission_Icon_LeafBlower_01", LeafBlower},
    {"Mission_Icon_Sprinkler_01", Sprinkler},
    {"Mission_Icon_BikeWheel_01", BikeWheel},
    {"Mission_Icon_Car_Wheel_01", CarWheel},
    {"Mission_Icon_Jackhammer_01", Jackhammer},
    {"Mission_Icon_Conrete_Mixer_01", ConcreteMixer},
    {"Tromble_AppIcon", AppIcon},
};

}  // namespace

// Searches from the top, so the first of two equal names would win. An unknown name gives null,
// which the caller has to check before drawing.
IconDrawing FindIcon(std::string_view name) {
    for (const Entry& entry : kIcons)
        if (entry.name == name) return entry.draw;
    return nullptr;
}

// The views point at the table's literals, so they stay valid after the returned vector is gone.
std::vector<std::string_view> IconNames() {
    std::vector<std::string_view> names;
    for (const Entry& entry : kIcons) names.push_back(entry.name);
    return names;
}

}  // namespace spritegen
