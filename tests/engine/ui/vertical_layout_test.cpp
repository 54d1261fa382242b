// The vertical layout: rows stacked from the top, each by its own height, with hidden rows and
// rows on their way out taking no place.
#include "engine/ui/vertical_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

TEST(VerticalLayout, StacksTheShownRowsAndCloseGapsAtOnce) {
    uitest::UiWorld s;
    GameObject* area = s.Box(s.MakeCanvas("Canvas"), "Area", {}, {600, 800});
    auto* layout = area->AddComponent<VerticalLayout>();
    layout->spacing = 10;
    layout->paddingTop = 20;
    GameObject* rows[4];
    const float heights[] = {100, 50, 80, 60};
    for (int i = 0; i < 4; ++i)
        rows[i] = s.Box(area, "Row" + std::to_string(i), {}, {500, heights[i]});
    auto y = [&](int i) { return rows[i]->GetComponent<RectTransform>()->anchoredPosition().y; };

    s.Frame();
    EXPECT_FLOAT_EQ(y(0), -20);
    EXPECT_FLOAT_EQ(y(1), -130);
    EXPECT_FLOAT_EQ(y(2), -190);
    EXPECT_FLOAT_EQ(y(3), -280);

    rows[1]->SetActive(false);
    s.world.Destroy(rows[2]);
    layout->Arrange();  // still this frame: the dying row is left out already
    EXPECT_FLOAT_EQ(y(0), -20);
    EXPECT_FLOAT_EQ(y(3), -130);
}

}  // namespace
