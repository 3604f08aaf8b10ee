/*
 * Pins down when components get their hooks, when destruction takes effect and how game time
 * drives both. Recorder writes each hook into the shared journal, and the tests advance frames by
 * fixed amounts and compare the journal exactly, so a missing, extra or reordered hook fails. The
 * fixture clears the journal before each test, and tests clear it again to drop the hooks of their
 * setup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;

std::vector<std::string> journal;

// Writes every hook it receives into `journal` as "<name>.<hook>".
class Recorder : public Component {
public:
    std::string label = "r";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(label + "." + hook); }
};

class Thrower : public Component {
public:
    // Raised before the throw, so it counts attempts and shows that a throwing component is still
    // called in the next frame.
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

class LifecycleTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInTheFixedOrder) {
    GameObject& go = GameObject::Create("A");
    // AddComponent returns after Awake and OnEnable have run, so those two are noted under the
    // default label "r" and the later hooks under "a".
    go.AddComponent<Recorder>().label = "a";
    // Awake and OnEnable run as soon as the component is added to an active object.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();

    Frames(1, 0.02f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Awake comes once, at the first activation, while OnEnable and OnDisable follow every change.
// Start waits for the next frame, so switching off and on in between does not bring it twice.
TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject& go = GameObject::Create("A");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(journal.empty());

    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go.SetActive(false);
    go.SetActive(true);
    // At 0.001 s the frame is shorter than a fixed step of 0.02 s, which is why no FixedUpdate is
    // expected.
    Frames(1, 0.001f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable",
                                        "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndSkipsTheirUpdate) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Recorder>().label = "c";
    Frames(1, 0.001f);
    journal.clear();

    parent.SetActive(false);
    // The child's own flag stays set; only its state in the hierarchy follows the parent.
    // OnDisable comes from that second state.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    Frames(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyRunsAtEndOfFrameAndRefsTurnNull) {
    GameObject& go = GameObject::Create("A");
    GameObject& child = GameObject::Create("B", &go.transform());
    // References to the component and to the root object are both held, since destroying the root
    // must also end its child and the child's components.
    engine::Ref<Recorder> rec = &child.AddComponent<Recorder>();
    engine::Ref<GameObject> ref = &go;
    Frames(1, 0.001f);
    journal.clear();

    engine::Destroy(go);
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    Frames(1, 0.001f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec);
    // The object still gets its whole last frame; OnDisable and OnDestroy come after LateUpdate.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    // Using a reference to a destroyed component throws instead of reading freed memory.
    EXPECT_THROW((void)rec->label, engine::MissingReferenceException);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject& go = GameObject::Create("A");
    engine::Ref<GameObject> ref = &go;
    engine::Destroy(go, 0.5f);
    Frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    // Six more frames bring game time to 0.52 s, past the delay of 0.5 s.
    Frames(6, 0.02f);
    EXPECT_FALSE(ref);
}

// A reference must stay null even when a new object takes the place of the destroyed one.
TEST_F(LifecycleTest, ReusedSlotDoesNotAliasAStaleRef) {
    engine::Ref<GameObject> stale = &GameObject::Create("old");
    engine::DestroyImmediate(*stale);
    Frames(1);
    GameObject& fresh = GameObject::Create("new");
    EXPECT_FALSE(stale);
    EXPECT_NE(stale.get(), &fresh);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    GameObject& bad = GameObject::Create("Exploder");
    Thrower& thrower = bad.AddComponent<Thrower>();
    // Created after the throwing object, so its updates show that the same pass went on past the
    // exception.
    GameObject::Create("Fine").AddComponent<Recorder>().label = "fine";
    Frames(2, 0.001f);
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fine.Update"), 2);
    EXPECT_TRUE(log.Contains("Exception in Thrower.Update of 'Exploder': boom"));
}

// One fault every frame logs once, then a count every 10 s; another object's fault, or
// another text from the same hook, is a new line.
TEST_F(LifecycleTest, ARepeatedExceptionIsLoggedOnceThenCountedEvery10Seconds) {
    GameObject::Create("Exploder").AddComponent<Thrower>();
    Frames(1, 0.25f);
    GameObject::Create("Other").AddComponent<Thrower>();
    // Exploder first throws at 0.25 s and is counted again at 10.25 s and 20.25 s, which makes
    // three lines. Other starts at 0.5 s and is counted at 10.5 s; its next count would fall at
    // 20.5 s, so it has two.
    Frames(80, 0.25f);  // to 20.25 s
    EXPECT_EQ(log.Count("Exception in Thrower.Update of 'Exploder': boom"), 3);
    EXPECT_TRUE(
        log.Contains("Exception in Thrower.Update of 'Exploder': boom (40 more times in "
                     "the last 10 s)"));
    EXPECT_EQ(log.Count("Exception in Thrower.Update of 'Other': boom"), 2);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    GameObject::Create("A").AddComponent<Recorder>();
    Frames(1, 0.001f);
    journal.clear();

    Frames(1, 0.1f);  // five fixed steps of 0.02 s
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 5);

    journal.clear();
    engine::Time::SetTimeScale(0.0f);
    // With a time scale of 0 no game time builds up for fixed steps, yet Update still runs in each
    // of the ten frames.
    Frames(10, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 10);
}

TEST_F(LifecycleTest, DeltaTimeIsCappedAndScaled) {
    engine::Time::SetTimeScale(0.5f);
    // A frame of 2 s exceeds the cap. The cap applies first and the scale of 0.5 after it, while
    // the real time since startup keeps the full 2 s.
    Frames(1, 2.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), engine::Time::kMaximumDeltaTime);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::Time::kMaximumDeltaTime * 0.5f);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 2.0);
}

TEST_F(LifecycleTest, FindsActiveObjectsByNameTagAndType) {
    GameObject& a = GameObject::Create("Alpha");
    a.SetTag("Player");
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    GameObject& child = GameObject::Create("Kid", &a.transform());
    child.SetActive(false);

    EXPECT_EQ(GameObject::Find("Alpha"), &a);
    // The search by name passes over inactive objects, and so does the search by type unless it is
    // given true.
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Recorder>(true), nullptr);
    // Transform::Find sees inactive children.
    EXPECT_EQ(a.transform().Find("Kid"), &child.transform());
}

// Made before main, so before the object table: it goes after the table at exit.
std::unique_ptr<engine::Object> heldUntilExit;

// Runs in a child process, because the destructor of a static can only be observed by letting a
// process exit. A crash while the held object is destroyed would end the child by a signal instead
// of code 0.
TEST(ObjectTableTest, AnObjectHeldByAStaticGoesCleanlyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            heldUntilExit = std::make_unique<engine::Object>("cached");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
