#pragma once
// Slots on a grid of gridSize.x columns by gridSize.y rows, centred on the formation in x and
// z, stacked upwards in layers of x * y slots. With centerX, each row fills from its middle
// column and wraps round to the left edge (a short stack then sits in the middle).
#include <glm/glm.hpp>

#include "items/Formation.h"
#include "platform/core/Describe.h"

namespace bistro::items {

class Formation_Grid : public Formation {
public:
    static constexpr const char* kClassName = "Formation_Grid";

    struct GridSize {
        int x = 1;  // columns, at least 1 [Limit: >= 1]
        int y = 1;  // rows, at least 1 [Limit: >= 1]
        template <class B>
        static void Describe(B& b) {
            b.Field("x", &GridSize::x, platform::FieldRange{0, 1000});
            b.Field("y", &GridSize::y, platform::FieldRange{0, 1000});
        }
    };

    GridSize gridSize;
    // m [Limit: none]
    glm::vec3 cellSize{1.0f};  // column spacing (x), layer height (y), row spacing (z)
    bool centerX = false;

    // Derived from gridSize by Init().
    int countInLayer = 1;
    glm::vec2 centerCoordinates{0.0f};
    bool initialized = false;

    // Recomputes the derived values (call after changing gridSize at run time).
    void Init();
    void OnCreated() override;
    glm::vec3 GetLocalPosition(int index) override;

    template <class B>
    static void Describe(B& b) {
        Formation::Describe(b);
        b.Field("gridSize", &Formation_Grid::gridSize);
        b.Field("cellSize", &Formation_Grid::cellSize);
        b.Field("centerX", &Formation_Grid::centerX);
        b.Rule("gridSize", "must be at least 1 x 1",
               [](const Formation_Grid& g) { return g.gridSize.x >= 1 && g.gridSize.y >= 1; });
        b.Method("Init", &Formation_Grid::Init);
    }
};

}  // namespace bistro::items
