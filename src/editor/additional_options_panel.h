#pragma once

#include "core/records/player_map.h"
#include "engine/ui/text.h"

namespace qorva {

class Playground;

/// What else can be done with a map: submit it or delete it.
class AdditionalOptionsPanel : public Component {
public:
    static AdditionalOptionsPanel& build(Widget& parent, Playground& owner);

    void show(const PlayerMap& map);
    void onClose(bool playSound);

private:
    void onDeleteMapButtonPressed();
    void onSubmitMapButtonPressed();

    Playground* playground = nullptr;
    Text* title = nullptr;
    PlayerMap playerMap;
};

} // namespace qorva
