/*
 * Registers listeners with an event bus, raises events and compares the list of calls with the one
 * expected. The bus is reached through static functions, so a registration can outlast the code
 * that made it, and most tests take their handlers off again at the end. Listeners of one test
 * write to the same list, which shows the order between them as well as the number of calls.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/events/ObjectiveEvent.h"

namespace brimvale::test {
namespace {

using testing::ElementsAre;

/// Writes down every delivery it gets, and can change the bus while one runs.
struct Listener : Tracked {
    // The list is held by reference and must outlive the listener.
    explicit Listener(std::vector<std::string>& calls, std::string name)
        : calls(calls), name(std::move(name)) {}

    void OnText(const EventData<std::string>& event) {
        calls.push_back(name + ":" + event.data);
        // Runs after the call is written down, so a listener that removes itself here still leaves
        // its record.
        if (onCall) onCall();
    }
    void OnNumber(const EventData<int>& event) { calls.push_back(name + "#" + std::to_string(event.data)); }
    void Fail(const EventData<std::string>&) { throw std::runtime_error("handler failed"); }

    // Makes a new handler each time. Removal therefore works by what a handler is bound to, not by
    // keeping the one that was added.
    ObjectiveEvent<std::string>::Handler Text() { return Bind<&Listener::OnText>(*this); }

    std::vector<std::string>& calls;
    std::string name;
    std::function<void()> onCall;
};

using Texts = ObjectiveEvent<std::string>;
constexpr auto kKey = EObjectEvent::MissionProgress;

TEST(ObjectiveEvent, CallsWhatWasRegisteredWhenTheRaiseBegan) {
    std::vector<std::string> calls;
    Listener first(calls, "first"), second(calls, "second"), late(calls, "late");
    Texts::AddEvent(kKey, first.Text());
    Texts::AddEvent(kKey, second.Text());

    // The first takes the second away and brings in another: neither change touches this delivery.
    first.onCall = [&] {
        Texts::RemoveEvent(kKey, second.Text());
        Texts::AddEvent(kKey, late.Text());
    };
    Texts::OnEvent(kKey, {"PlayAttempt"});
    EXPECT_THAT(calls, ElementsAre("first:PlayAttempt", "second:PlayAttempt"));

    first.onCall = nullptr;
    calls.clear();
    Texts::OnEvent(kKey, {"DeadAttempt"});
    EXPECT_THAT(calls, ElementsAre("first:DeadAttempt", "late:DeadAttempt"));

    Texts::RemoveEvent(kKey, first.Text());
    Texts::RemoveEvent(kKey, late.Text());
}

TEST(ObjectiveEvent, TheLastHandlerOfAKeyMayRemoveItselfAsItIsCalled) {
    std::vector<std::string> calls;
    Listener listener(calls, "x");
    listener.onCall = [&] { Texts::RemoveEvent("ItemUpdate:gem", listener.Text()); };
    Texts::AddEvent("ItemUpdate:gem", listener.Text());
    Texts::OnEvent("ItemUpdate:gem", {"1"});
    // The only handler left during the first raise, so this one must find nobody and do no harm.
    Texts::OnEvent("ItemUpdate:gem", {"2"});
    // Without this the third raise would remove the handler again. Adding it back shows that a key
    // works after its last handler has gone.
    listener.onCall = nullptr;
    Texts::AddEvent("ItemUpdate:gem", listener.Text());
    Texts::OnEvent("ItemUpdate:gem", {"3"});
    EXPECT_THAT(calls, ElementsAre("x:1", "x:3"));
    Texts::RemoveEvent("ItemUpdate:gem", listener.Text());
}

TEST(ObjectiveEvent, AHandlerAddedTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    std::vector<std::string> calls;
    Listener listener(calls, "x");
    for (const std::string key : {"ItemUpdate:gold", ""}) {
        SCOPED_TRACE(key);
        const auto raise = [&] {
            calls.clear();
            // An empty key stands for kKey here, so the same steps cover string keys and enum
            // keys.
            if (key.empty()) {
                Texts::OnEvent(kKey, {"v"});
            } else {
                Texts::OnEvent(key, {"v"});
            }
            return calls.size();
        };
        const auto add = [&] {
            key.empty() ? Texts::AddEvent(kKey, listener.Text()) : Texts::AddEvent(key, listener.Text());
        };
        const auto remove = [&] {
            key.empty() ? Texts::RemoveEvent(kKey, listener.Text())
                        : Texts::RemoveEvent(key, listener.Text());
        };

        add();
        add();
        EXPECT_EQ(raise(), 2u);
        remove();
        EXPECT_EQ(raise(), 1u);
        remove();
        EXPECT_EQ(raise(), 0u);
        // One removal too many must leave no debt: the next add has to give one call, not zero.
        remove();
        add();
        EXPECT_EQ(raise(), 1u);
        remove();
    }
}

TEST(ObjectiveEvent, KeysAndPayloadTypesNeverMix) {
    std::vector<std::string> calls;
    Listener listener(calls, "x");
    Texts::AddEvent("OnPlayerDead", listener.Text());
    ObjectiveEvent<int>::AddEvent(EObjectEvent::OnPlayerDead, Bind<&Listener::OnNumber>(listener));

    // Each raise up to the check misses both registrations: the enum key is not the string of the
    // same spelling, and a payload type hears only its own events.
    Texts::OnEvent(EObjectEvent::OnPlayerDead, {"enum"});
    Texts::OnEvent("OnPlayerDie", {"other string"});
    ObjectiveEvent<int>::OnEvent("OnPlayerDead", {7});
    ObjectiveEvent<float>::OnEvent(EObjectEvent::OnPlayerDead, {1.5f});
    Texts::RemoveEvent("nobody listens", listener.Text());
    EXPECT_THAT(calls, ElementsAre());

    // Both handlers answer their exact key and type, so the silence before was not due to lost
    // registrations.
    Texts::OnEvent("OnPlayerDead", {"string"});
    ObjectiveEvent<int>::OnEvent(EObjectEvent::OnPlayerDead, {7});
    EXPECT_THAT(calls, ElementsAre("x:string", "x#7"));
}

TEST(ObjectiveEvent, AFailureEndsTheDeliveryAndReachesTheRaiser) {
    std::vector<std::string> calls;
    Listener failing(calls, "failing"), after(calls, "after");
    Texts::AddEvent(kKey, Bind<&Listener::Fail>(failing));
    Texts::AddEvent(kKey, after.Text());
    // The failing handler was added first, so the exception leaves `OnEvent` before the second
    // handler gets its turn.
    EXPECT_THROW(Texts::OnEvent(kKey, {"v"}), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre());
    Texts::RemoveEvent(kKey, Bind<&Listener::Fail>(failing));
    Texts::RemoveEvent(kKey, after.Text());
}

TEST(ObjectiveEvent, AHandlerWhoseObjectIsGoneIsNotCalled) {
    std::vector<std::string> calls;
    Listener staying(calls, "staying");
    std::optional<Listener> leaving(std::in_place, calls, "leaving");
    Texts::AddEvent(kKey, leaving->Text());
    Texts::AddEvent(kKey, staying.Text());
    // Only the object goes; its handler is never removed. It was registered first, so the delivery
    // has to pass over it to reach the other.
    leaving.reset();

    Texts::OnEvent(kKey, {"v"});
    EXPECT_THAT(calls, ElementsAre("staying:v"));
    Texts::RemoveEvent(kKey, staying.Text());
}

} // namespace
} // namespace brimvale::test
