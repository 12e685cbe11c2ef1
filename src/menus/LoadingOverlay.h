#pragma once

#include "menus/ScaledLayer.h"

namespace mirabun {

// The cooking cartoon and its sound track, with which every visit of the title screen opens.
class LoadingOverlay : public ScaledLayer {
public:
    static constexpr double kSeconds = 11;

    void init() override;

private:
    void playSoundTrack();
};

}  // namespace mirabun
