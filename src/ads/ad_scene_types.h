// The ad layer's components that others find by type name (AdNetworksHelper's
// FindSceneObjectOfType): the manager, the cap controller and the initializer links.
#pragma once

namespace ads {

// Registers them once; later calls do nothing.
void RegisterAdSceneTypes();

}  // namespace ads
