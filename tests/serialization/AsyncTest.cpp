#include <future>
#include <thread>

#include "serialization/Blocks.h"
#include "serialization/async/SerializerAsyncRequest.h"
#include "support/basic/LogCapture.h"

namespace brimvale::test {
namespace {

using SerializerAsyncRequestFactory::CreateDeserializerAsyncRequest;
using SerializerAsyncRequestFactory::CreateSerializerAsyncRequest;

struct Note {
    std::string text;

    using Marks = SerializeAbleClass;
    BRIMVALE_FIELDS(Note, text)
};

template <class T>
void Await(const SerializerAsyncRequest<T>& request) {
    while (request.keepWaiting()) std::this_thread::yield();
}

TEST(SerializerAsync, CallsBackOnAPoolThread) {
    auto finished = std::make_shared<std::promise<std::pair<std::string, std::thread::id>>>();
    auto answer = finished->get_future();
    const auto onRead = [finished](Note note) {
        finished->set_value({note.text, std::this_thread::get_id()});
    };
    const auto onWritten = [onRead](std::unique_ptr<Note> note, ByteArray bytes) {
        EXPECT_EQ(note->text, "hello");
        SerializerAsync::Deserialize<Note>(onRead, std::move(bytes), true, true, "key");
    };
    SerializerAsync::Serialize(onWritten, std::make_unique<Note>(Note{"hello"}), true, true, "key");

    const auto [text, thread] = answer.get();
    EXPECT_EQ(text, "hello");
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(SerializerAsync, RefusesAMissingCallback) {
    const auto refusal = testing::HasSubstr("_CalledWhenFinished");
    EXPECT_THAT(FailureOf([] { SerializerAsync::Serialize(nullptr, 1, false, false, ""); }), refusal);
    EXPECT_THAT(FailureOf([] { SerializerAsync::Deserialize<int>(nullptr, "1234", false, false, ""); }),
                refusal);
}

TEST(SerializerAsync, ManyRequestsRunAtOnceAndMayBeDropped) {
    std::vector<SerializerAsyncRequest<Note>> writes;
    for (int i = 0; i < 100; ++i) {
        writes.push_back(CreateSerializerAsyncRequest(Note{std::to_string(i)}, true, true, "key"));
        CreateSerializerAsyncRequest(Note{"dropped"}, true, true, "key");
    }
    for (int i = 0; i < 100; ++i) {
        Await(writes[i]);
        auto read = CreateDeserializerAsyncRequest<Note>(ByteArray(writes[i].Bytes()), true, true, "key");
        Await(read);
        EXPECT_TRUE(writes[i].IsSerialize() && !read.IsSerialize());
        ASSERT_TRUE(writes[i].Object() && read.Object());
        EXPECT_EQ(writes[i].Object()->text, std::to_string(i));
        EXPECT_EQ(read.Object()->text, std::to_string(i));
    }
}

TEST(SerializerAsync, AFailedRequestIsLoggedAndFinishesEmpty) {
    LogCapture log;
    auto write = CreateSerializerAsyncRequest(Note{}, false, true, "");
    auto read = CreateDeserializerAsyncRequest<Note>(Hex("00"), false, false, "");
    Await(write);
    Await(read);
    EXPECT_FALSE(write.Object() || read.Object());
    EXPECT_EQ(write.Bytes(), "");
    EXPECT_TRUE(log.Has("Cannot Encrypt Bytes!"));
    EXPECT_TRUE(log.Has("Could not deserialize "));
}

} // namespace
} // namespace brimvale::test
