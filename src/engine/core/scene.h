// Scenes: the active one is rebuilt by its builder on every load; objects marked with
// DontDestroyOnLoad live in the persistent scene instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class GameObject;

class Scene {
    enum class Kind { Playing, Persistent };

public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool isPersistent() const { return kind_ == Kind::Persistent; }

private:
    friend class World;
    Scene(std::string name, int buildIndex, Kind kind)
        : name_(std::move(name)), buildIndex_(buildIndex), kind_(kind) {}

    std::string name_;
    int buildIndex_ = -1;
    Kind kind_ = Kind::Playing;
    bool loaded_ = false;
};

class SceneManager {
public:
    // Builds a scene's objects in code; Awake and OnEnable run once it returns.
    using Builder = std::function<void(Scene&)>;

    // Scenes get build indices in the order they are added.
    static void AddScene(std::string name, Builder builder);
    // The load happens at the end of the frame (at the start of the next frame when
    // requested outside one). Unknown names are logged and ignored.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    // Raised after each load, once the new scene's Awake and OnEnable have run.
    static Event<Scene&>& sceneLoaded();
};

void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
