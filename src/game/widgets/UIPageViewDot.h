#pragma once
// The row of page dots of a paged view: one image per page under this object, the selected page's
// dot showing SelectDotImage and every other DotImage.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

#include <string>

namespace game {

class UIPageViewDot : public engine::Component {
public:
    std::string DotImage;        // picture of a dot that is not selected
    std::string SelectDotImage;  // picture of the selected dot
    engine::Vec2 dotSize{24, 24};
    int PageCount = 0;
    int CurrentPageCount = 0;    // the selection SetPageCount re-applies

    // Makes exactly `count` dots, then re-applies CurrentPageCount.
    void SetPageCount(int count);
    // Selects the dot of `page`, counted from 1 (0 selects none).
    void selectPage(int page);
};

}  // namespace game
