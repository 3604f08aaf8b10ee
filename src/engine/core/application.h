// What the game may ask of the application and the device. The runner fills it in
// before the first scene loads; the game itself reads no command line or environment.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class SystemLanguage {
    English,
    German,
    Italian,
    Spanish,
    Portuguese,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    Russian,
    Korean,
    Turkish,
    Arabic,
    Unknown,
};

enum class RuntimePlatform { LinuxPlayer, Android };

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

struct ApplicationInfo {
    std::string identifier;  // package name
    std::string companyName;
    std::string version;
    std::string persistentDataPath;  // where every file the game writes goes
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string operatingSystem;
    std::string deviceModel;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

class Application {
public:
    static void Configure(ApplicationInfo info);
    static const ApplicationInfo& info();

    static const std::string& identifier() { return info().identifier; }
    static const std::string& companyName() { return info().companyName; }
    static const std::string& version() { return info().version; }
    static const std::string& persistentDataPath() { return info().persistentDataPath; }
    static SystemLanguage systemLanguage() { return info().systemLanguage; }
    static const std::string& operatingSystem() { return info().operatingSystem; }
    static const std::string& deviceModel() { return info().deviceModel; }
    static RuntimePlatform platform() { return info().platform; }

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The runner ends the loop after the current frame.
    static void Quit();
    static bool quitRequested();

    // Handed to the platform's URL opener; logged when there is none.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Asked of the platform's network layer; "not reachable" until one is installed.
    static NetworkReachability internetReachability();
    static void SetReachabilityProvider(std::function<NetworkReachability()> provider);
};

// The language names used in logs ("English", "ChineseSimplified"); Unknown for others.
const char* SystemLanguageName(SystemLanguage language);
SystemLanguage SystemLanguageFromName(const std::string& name);

}  // namespace engine
