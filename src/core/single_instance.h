#pragma once

#include "engine/scene/object.h"

namespace qorva {

/// A component that outlives scene loads. The first copy wins; a later one destroys itself.
template <class Self> class SingleInstance : public Component {
public:
    static inline Self* instance = nullptr;

    ~SingleInstance() override {
        if (isFirst)
            instance = nullptr;
    }

protected:
    void onCreate() override {
        if (instance) {
            setActive(false);
            object().destroy();
            return;
        }
        instance = static_cast<Self*>(this);
        isFirst = true;
        object().surviveSceneLoads();
    }

private:
    // Only Self may derive from SingleInstance<Self>, or `instance` would point at another class.
    SingleInstance() = default;
    friend Self;

    bool isFirst = false;
};

} // namespace qorva
