/*
 * Turns a slot index into layer, row and column by division and remainder, then offsets them from
 * the grid's centre. The layer size and centre come from Init, which runs at creation and, before
 * that, on each lookup.
 */
#include "items/Formation_Grid.h"

#include <cmath>

namespace bistro::items {

void Formation_Grid::Init() {
    countInLayer = gridSize.x * gridSize.y;
    centerCoordinates = glm::vec2((gridSize.x - 1) * 0.5f, (gridSize.y - 1) * 0.5f);
}

void Formation_Grid::OnCreated() {
    Init();
    initialized = true;
}

glm::vec3 Formation_Grid::GetLocalPosition(int index) {
    if (!initialized) Init();
    // A grid made in code with a zero size has no slots; everything sits at the centre.
    if (countInLayer <= 0 || gridSize.x <= 0) return glm::vec3(0.0f);
    // In a 3 x 2 grid, index 7 is layer 1, row 0, column 1: x is 0, y one cell up, z minus half a
    // cell.
    const int layer = index / countInLayer;
    const int inLayer = index % countInLayer;
    int column = inLayer % gridSize.x;
    const int row = inLayer / gridSize.x;
    if (centerX) {
        // A width of 4 has its centre at 1.5, so columns fill as 1, 2, 3, 0.
        column = (static_cast<int>(std::floor(centerCoordinates.x)) + column) % gridSize.x;
    }
    return glm::vec3((static_cast<float>(column) - centerCoordinates.x) * cellSize.x,
                     static_cast<float>(layer) * cellSize.y,
                     (static_cast<float>(row) - centerCoordinates.y) * cellSize.z);
}

}  // namespace bistro::items
