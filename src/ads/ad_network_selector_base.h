// The singleton base of the components that wrap another ad-layer component through an
// interface: the expansion controllers (IAdnetworksManager) and the initializer links
// (IAdnetworksInitializer). The wrapped object may be set in the scene or is found by the
// type name the subclass gives; without either, the ad manager stands in.
#pragma once

#include <string>

#include "ads/ad_networks_helper.h"
#include "ads/ad_networks_manager.h"
#include "ads/ad_scene_types.h"
#include "engine/core/objects.h"
#include "foundation/debug.h"
#include "foundation/singleton_component.h"

namespace ads {

template <class T, class Target>
class AdNetworkSelectorBase : public foundation::SingletonComponent<T> {
public:
    // The object whose Target component is wrapped.
    engine::Ref<engine::GameObject> managerToUse;

    // The creation hook: the singleton's step, then the wrapped object is looked up.
    void Awake() override {
        foundation::SingletonComponent<T>::Awake();
        _CheckManagerToUse();
    }

    // Fills managerToUse of the scene's active T when empty and enables it.
    static void _CheckManagerToUse() {
        if (T* active = engine::FindObjectOfType<T>()) {
            if (!active->managerToUse)
                active->_FindManagerToUse();
            active->SetEnabled(true);
        }
    }

    void _FindManagerToUse() {
        if (!managerToUse) {
            RegisterAdSceneTypes();
            managerToUse = AdNetworksHelper::FindSceneObjectOfType(_typeTargetManager());
        }
        this->SetEnabled(true);
    }

    // The wrapped component, else the ad manager. A target created after this component
    // is looked up again.
    Target* ad() {
        if (!managerToUse)
            _FindManagerToUse();
        if (managerToUse && !_managerToUseHolder) {
            Target* found = managerToUse->template GetComponent<Target>();
            if (found) {
                _managerToUse = found;
                _managerToUseHolder = dynamic_cast<engine::Component*>(found);
            } else {
                foundation::Debug::LogError("### YOU ASSIGNED WRONG " + TargetName() + " to " +
                                            this->gameObject().name + " !!!");
            }
        }
        if (_managerToUseHolder)
            return _managerToUse;
        return AdNetworksManager::instance();
    }

protected:
    // The type name of the component to wrap.
    virtual std::string _typeTargetManager() const = 0;
    // The interface's name, for the wrong-assignment error.
    virtual std::string TargetName() const = 0;

private:
    Target* _managerToUse = nullptr;  // valid while its holder lives
    engine::Ref<engine::Component> _managerToUseHolder;
};

}  // namespace ads
