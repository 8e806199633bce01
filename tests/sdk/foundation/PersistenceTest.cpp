/*
 * Stores data through the persistence service and checks it through later requests, after restarts
 * and in the files on disk. Most answers arrive by callback: a request is made with a Reports
 * object, Pump lets the answer come in, and Take hands it out, an order that Container,
 * StreamContainer and Answer wrap up. The service opens nothing before it is initialised, so the
 * fixture does that first, and a test that restarts the hub has to do it again before it opens
 * anything. The profile folder outlives a restart, which is how stored data is told from data in
 * memory.
 */
#include "sdk/bridge/interop/ObjectStore.h"
#include "sdk/foundation/persistence/PersistenceService.h"
#include "sdk/support/SdkTest.h"

namespace velk::foundation {
namespace {

namespace fs = std::filesystem;
using Code = FoundationError::Code;

class Persistence : public support::SdkTest {
protected:
    Persistence() { Initialize(); }

    void Initialize() { hub->getPersistenceService()->initializeWithStreamDelegate(nullptr); }

    // Expects the request to succeed. An error is recorded as a failure but does not stop the
    // test, and the container is returned as it came.
    std::shared_ptr<IPersistenceContainer> Container(const Text& name, bool encrypted = false)
    {
        support::Reports<IPersistenceContainer, Error> opened;
        hub->getPersistenceService()->requestContainer(name, encrypted, opened);
        Pump();
        auto [container, error] = opened.Take();
        EXPECT_EQ(error, std::nullopt);
        return container;
    }

    // Takes the same steps as Container but leaves the error unread, so a failed request shows
    // only in the returned pointer.
    std::shared_ptr<IStreamContainer> StreamContainer(const Text& name)
    {
        support::Reports<IStreamContainer, Error> opened;
        hub->getPersistenceService()->requestStreamContainer(name, false, opened);
        Pump();
        return std::get<0>(opened.Take());
    }

    // Runs one request to its end and returns its results as a tuple in the order of the template
    // arguments: Answer<bool, Error> gives the bool first, then the error, which is absent on
    // success. Only Results are named by the caller; the operation's type is deduced. The reports
    // live no longer than this call, so an answer that came after Pump would not be seen.
    template <typename... Results, typename Operation>
    auto Answer(Operation operation)
    {
        support::Reports<Results...> reports;
        operation(static_cast<Callback<Results...>>(reports));
        Pump();
        return reports.Take();
    }

    std::set<fs::path> Files() const
    {
        std::set<fs::path> files;
        // Folders are left out and paths are taken relative to the profile, so a caller has to put
        // the profile in front again to reach a file.
        for (const auto& entry : fs::recursive_directory_iterator(profile)) {
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), profile));
        }
        return files;
    }
};

TEST_F(Persistence, AContainerKeepsWhatWasUpdatedAcrossRuns)
{
    auto container = Container("settings");
    // An empty value is still a value: after the restart it reads as "", while the removed key
    // reads as absent.
    container->setValue("volume", "7");
    container->setValue("empty", "");
    container->setValue("gone", "x");
    container->removeKey("gone");
    EXPECT_EQ(container->update(), std::nullopt);
    // Set after the update, so it exists only in memory and is lost when the container is dropped.
    // Dropping a container must not store it.
    container->setValue("unsaved", "y");
    container.reset();

    Restart();
    Initialize();
    container = Container("settings");
    EXPECT_EQ(container->getValue("volume"), "7");
    EXPECT_EQ(container->getValue("empty"), "");
    EXPECT_EQ(container->getValue("gone"), std::nullopt);
    // The fallback is returned because the key is absent.
    EXPECT_EQ(container->getValue("unsaved", "none"), "none");
    EXPECT_EQ(container->getValue(std::nullopt), std::nullopt);
    EXPECT_TRUE(container->hasKey("volume"));
    EXPECT_FALSE(container->isEncrypted());

    // Takes effect on the open container at once, without an update.
    container->clear();
    EXPECT_TRUE(container->empty());
}

TEST_F(Persistence, AnEncryptedContainerIsUnreadableOnDiskAndRefusedInTheClear)
{
    auto container = Container("vault", true);
    container->setValue("secret", "the goalkeeper's number");
    // An update reports twice, by its return value and through the callback, and both must be free
    // of errors.
    support::Reports<Error> updated;
    EXPECT_EQ(container->update(updated), std::nullopt);
    Pump();
    EXPECT_EQ(std::get<0>(updated.Take()), std::nullopt);
    // Dropped before the name is requested again, so that the answers below do not lean on a
    // container the test still holds.
    container.reset();

    // Looks for a word of the value and then for the key, as neither may appear in any file.
    EXPECT_THAT(EverythingOnDisk(), testing::Not(testing::HasSubstr("goalkeeper")));
    EXPECT_THAT(EverythingOnDisk(), testing::Not(testing::HasSubstr("secret")));
    const auto [refused, error] = Answer<IPersistenceContainer, Error>(
        [&](auto callback) { hub->getPersistenceService()->requestContainer("vault", false, callback); });
    EXPECT_EQ(refused, nullptr);
    EXPECT_THAT(error, support::IsError(Code::PERSISTENCE_ENCRYPTION_MISMATCH));

    // This time the request does ask for encryption, but the new seed cannot read what the old one
    // wrote. The error differs from the mismatch above, which came from asking in the clear.
    Restart({.encryptionSeed = "another seed"});
    Initialize();
    const auto [unreadable, wrongSeed] = Answer<IPersistenceContainer, Error>(
        [&](auto callback) { hub->getPersistenceService()->requestContainer("vault", true, callback); });
    EXPECT_THAT(wrongSeed, support::IsError(Code::PERSISTENCE_ENCRYPTION));
}

TEST_F(Persistence, AContainerSurvivesItsFolderBeingDeleted)
{
    const auto container = Container("settings");
    container->setValue("a", "1");
    ASSERT_EQ(container->update(), std::nullopt);
    // Takes the stored file away under an open container. The next update has to make the folder
    // again and write everything the container holds: had it written only the change, "b" would be
    // there and "a" lost.
    fs::remove_all(profile / "data");

    container->setValue("b", "2");
    EXPECT_EQ(container->update(), std::nullopt);
    EXPECT_EQ(Container("settings")->getValue("a"), "1");
}

// A name that would lead out of its folder is refused; any other is stored under an escaped one and listed as given.
TEST_F(Persistence, NamesCannotLeaveTheirFolder)
{
    const auto persistence = hub->getPersistenceService();
    const Text publisher = persistence->getPublisherName();
    // The setter returns nothing, so a refusal can be seen only by the old name staying.
    for (const char* name : {"../../../publisher", "..", "a/b"}) {
        persistence->setPublisherName(name);
        EXPECT_EQ(persistence->getPublisherName(), publisher) << name;
    }
    // The last two are too long for a file, the second only once escaped: the name is wrong, not the storage.
    const std::string refused[] = {"../../escaped/../name", "..", ".", "a/b", "a\\b", std::string(300, 'n'),
                                   std::string(90, '*')};
    for (const std::string& name : refused) {
        // Fresh for each name, so that Take can only give the answer to this request.
        support::Reports<IPersistenceContainer, Error> opened;
        persistence->requestContainer(name, false, opened);
        Pump();
        const auto [container, error] = opened.Take();
        EXPECT_EQ(container, nullptr) << name;
        EXPECT_THAT(error, support::IsError(Code::INVALID_ARGUMENT)) << name;
    }

    const auto container = Container(".hidden: a name, with ~odd* parts");
    container->setValue("k", "v");
    ASSERT_EQ(container->update(), std::nullopt);
    const fs::path root = persistence->getPersistenceDefaultRootPath().value();
    // Every file must lie exactly two levels below the root, in a folder directly under it, so
    // going up twice has to give the root. Both sides are made canonical first, since one place
    // can be written as different paths.
    for (const fs::path& file : Files())
        EXPECT_EQ(fs::weakly_canonical(profile / file).parent_path().parent_path(), fs::weakly_canonical(root)) << file;
    // The search text is found in the middle of the name, and the result is the name as given, not
    // the escaped one on disk.
    EXPECT_THAT(std::get<0>(Answer<Set<std::string>, Error>(
                    [&](auto callback) { persistence->listContainerNames("odd", callback); })),
                testing::Optional(testing::ElementsAre(".hidden: a name, with ~odd* parts")));
}

// Around the longest name that a file can have: a name is refused as wrong, or else what it holds can be stored,
// found and deleted, whatever the longer names of the other kinds of container would be.
TEST_F(Persistence, EveryNameThatOpensCanBeStoredFoundAndDeleted)
{
    const auto persistence = hub->getPersistenceService();
    // Common file systems allow 255 bytes for a file name, so these lengths run across that edge.
    for (std::size_t length = 240; length <= 256; ++length) {
        const std::string name(length, 'n');
        support::Reports<IPersistenceContainer, Error> opened;
        persistence->requestContainer(name, false, opened);
        Pump();
        const auto [container, error] = opened.Take();
        // A name may be refused, but only as a wrong argument. A storage error here would mean
        // that the length was noticed too late.
        if (!container) {
            EXPECT_THAT(error, support::IsError(Code::INVALID_ARGUMENT)) << length;
            continue;
        }
        container->setValue("k", "v");
        const auto stored = container->update();
        // The empty Error only lets the message be built when there is no error to print.
        EXPECT_FALSE(stored) << length << ": " << stored.value_or(Error{}).code;

        // Asked before and after the deletion; the question itself must not fail at any of these
        // lengths either.
        const auto exists = [&] {
            const auto [answer, error] =
                Answer<bool, Error>([&](auto callback) { persistence->checkContainerExistence(name, callback); });
            EXPECT_FALSE(error) << length << ": " << error.value_or(Error{}).code;
            return answer;
        };
        EXPECT_TRUE(exists()) << length;
        const auto [undeleted] = Answer<Error>([&](auto callback) { persistence->deleteContainer(name, callback); });
        EXPECT_FALSE(undeleted) << length << ": " << undeleted.value_or(Error{}).code;
        EXPECT_FALSE(exists()) << length;
    }
    // Whatever opened was also deleted, so no length may leave a name behind.
    EXPECT_THAT(std::get<0>(Answer<Set<std::string>, Error>(
                    [&](auto callback) { persistence->listContainerNames("n", callback); })),
                testing::Optional(testing::IsEmpty()));
}

// The limit counts the data of the whole container; a refused change leaves what was stored before.
TEST_F(Persistence, AContainerHoldsNoMoreThanItsLimit)
{
    constexpr auto limit = static_cast<std::size_t>(IPersistenceService::kMaximumContainerDataSize);
    auto container = Container("big");
    // The two values together make exactly the limit, also when it is odd: a limit of 5 would
    // split into 2 and 3. That still fits, with the keys not counted against it.
    container->setValue("a", std::string(limit / 2, 'a'));
    container->setValue("b", std::string(limit - limit / 2, 'b'));
    EXPECT_EQ(container->update(), std::nullopt);
    // Setting the value is not what fails; the limit is checked by the update.
    container->setValue("c", "one more");
    EXPECT_THAT(container->update(), support::IsError(Code::PERSISTENCE_OVERSIZE));
    // The refused value may still sit in the open container, so that one is dropped and the hub
    // restarted before the stored state is looked at.
    container.reset();

    Restart();
    Initialize();
    EXPECT_FALSE(Container("big")->hasKey("c"));

    const auto streams = StreamContainer("stream");
    const auto [stream, opened] =
        Answer<IWriteStream, Error>([&](auto callback) { streams->openWriteStream("k", callback); });
    ASSERT_TRUE(stream);
    // One write may fill the stream to the limit. A single byte more is refused, and the size
    // stays where it was.
    const std::string data(limit, 's');
    EXPECT_EQ(std::get<0>(Answer<Error>([&](auto callback) { stream->write(data, limit, callback); })), std::nullopt);
    EXPECT_THAT(std::get<0>(Answer<Error>([&](auto callback) { stream->write("s", 1, callback); })),
                support::IsError(Code::PERSISTENCE_OVERSIZE));
    EXPECT_EQ(streams->getValueSize("k"), limit);
}

TEST_F(Persistence, ServiceAnswersThroughItsCallbacks)
{
    const auto persistence = hub->getPersistenceService();
    EXPECT_TRUE(persistence->isInitialized());
    Container("alpha")->update();
    Container("beta")->update();
    // Opens a stream container under a name that a key-value container already has. The listing
    // below must still show "alpha" once, and one deletion must be enough for the name to be gone.
    StreamContainer("alpha")->clear({[](Maybe<Error>) {}});
    Pump();

    EXPECT_EQ((Answer<bool, Error>([&](auto callback) { persistence->checkContainerExistence("alpha", callback); })),
              std::tuple(true, std::nullopt));
    EXPECT_THAT(std::get<0>(Answer<Set<std::string>, Error>(
                    [&](auto callback) { persistence->listContainerNames("", callback); })),
                testing::Optional(testing::ElementsAre("alpha", "beta")));
    EXPECT_EQ(std::get<0>(Answer<Error>([&](auto callback) { persistence->deleteContainer("alpha", callback); })),
              std::nullopt);
    EXPECT_EQ((Answer<bool, Error>([&](auto callback) { persistence->checkContainerExistence("alpha", callback); })),
              std::tuple(false, std::nullopt));
    // An absent name is answered through the callback like other failures.
    const auto [none, error] = Answer<IPersistenceContainer, Error>(
        [&](auto callback) { persistence->requestContainer(std::nullopt, false, callback); });
    EXPECT_THAT(error, support::IsError(Code::INVALID_ARGUMENT));
}

TEST_F(Persistence, NothingOpensBeforeTheServiceIsInitialised)
{
    // Undoes the initialisation made by the fixture's constructor.
    Restart();
    support::Reports<IPersistenceService> initialised;
    // Registered before the service is ready. The failed request below pumps the hub in between,
    // and the listener has to stay in place until Initialize.
    hub->getPersistenceService()->listenToInitializationUpdate(initialised);
    const auto [none, error] = Answer<IPersistenceContainer, Error>(
        [&](auto callback) { hub->getPersistenceService()->requestContainer("early", false, callback); });
    EXPECT_THAT(error, support::IsError(Code::NOT_INITIALIZED));

    Initialize();
    Pump();
    // The listener is handed the service itself, equal to the one the hub gives out.
    EXPECT_EQ(std::get<0>(initialised.Take()), hub->getPersistenceService());
}

// A call on an object that is gone answers through the pump of the hub that the object had, which is the one its
// caller pumps, also while a newer hub is open; every callback hears of it, with or without an error value.
TEST_F(Persistence, ACallOnAGoneObjectFailsThroughItsOwnHubsPump)
{
    // With a second, newer hub open, an answer sent to the latest hub instead of the object's own
    // would show up in the wrong pump.
    const auto newer = SdkManager::StartSdk(Config());
    // The container and the service are temporaries that end with their statements, so only the
    // numbers of their handles are left. The wrappers made from these below have no native object
    // behind them.
    const Handle container = Container("settings")->GetHandle();
    const Handle service = hub->getPersistenceService()->GetHandle();
    const auto gone = ObjectStore::FromHandle<IPersistenceContainer>(container);
    const auto goneService = ObjectStore::FromHandle<IPersistenceService>(service);

    support::Reports<Error> updated;
    // The caller learns of the failure at once from the return value, and again through the
    // callback.
    EXPECT_THAT(gone->update(updated), support::IsError(Code::NOT_AVAILABLE));
    support::Reports<IPersistenceService> initialised;
    goneService->listenToInitializationUpdate(initialised);
    support::Reports<bool, Error> checked;
    goneService->checkContainerExistence("settings", checked);

    // Pumps only the newer hub, which must bring none of the three callbacks an answer.
    newer->idle();
    newer->invokeCallbacks();
    EXPECT_TRUE(updated.all.empty());
    EXPECT_TRUE(initialised.all.empty());
    EXPECT_TRUE(checked.all.empty());
    Pump();
    // A callback that takes an error gets NOT_AVAILABLE; the one that takes only a service has no
    // place for an error and gets null.
    EXPECT_THAT(std::get<0>(updated.Take()), support::IsError(Code::NOT_AVAILABLE));
    EXPECT_EQ(std::get<0>(initialised.Take()), nullptr);
    const auto [exists, error] = checked.Take();
    EXPECT_FALSE(exists);
    EXPECT_THAT(error, support::IsError(Code::NOT_AVAILABLE));
}

TEST_F(Persistence, AWriteStreamTakesNoMoreThanItsTextHolds)
{
    auto streams = StreamContainer("replays");
    auto [stream, opened] =
        Answer<IWriteStream, Error>([&](auto callback) { streams->openWriteStream("week1", callback); });
    ASSERT_TRUE(stream);
    // The count is in bytes and is capped by the text: 4 of "kickoff" gives "kick", and 400 of
    // "-and-more" gives its 9, which makes the 13 checked below.
    Answer<Error>([&](auto callback) { stream->write("kickoff", 4, callback); });
    Answer<Error>([&](auto callback) { stream->write("-and-more", 400, callback); });
    // The first stream is still open, and a key takes one writer at a time.
    const auto [busy, inUse] =
        Answer<IWriteStream, Error>([&](auto callback) { streams->openWriteStream("week1", callback); });
    EXPECT_THAT(inUse, support::IsError(Code::PERSISTENCE_STREAM_IN_USE));
    stream.reset();

    EXPECT_EQ(streams->getValueSize("week1"), 13u);
    EXPECT_GT(streams->getValueDate("week1"), 0u);
    EXPECT_THAT(streams->getKeys(), testing::Optional(testing::ElementsAre("week1")));
    // Let go before the restart, so the size at the end comes from what was stored.
    streams.reset();
    Restart();
    Initialize();
    EXPECT_EQ(StreamContainer("replays")->getValueSize("week1"), 13u);
}

TEST_F(Persistence, AReadStreamIsThereOnlyForAKeyThatIs)
{
    const auto streams = StreamContainer("replays");
    // The returned stream is dropped at once and nothing is written, yet opening it is enough to
    // create the key.
    Answer<IWriteStream, Error>([&](auto callback) { streams->openWriteStream("week1", callback); });

    const auto [present, none] =
        Answer<IReadStream, Error>([&](auto callback) { streams->openReadStream("week1", callback); });
    EXPECT_TRUE(present);
    EXPECT_EQ(none, std::nullopt);
    const auto [missing, error] =
        Answer<IReadStream, Error>([&](auto callback) { streams->openReadStream("week2", callback); });
    EXPECT_EQ(missing, std::nullopt);
    EXPECT_THAT(error, support::IsError(Code::PERSISTENCE_STREAM_KEY_NOT_FOUND));

    // The unknown "week9" must not keep "week1" from being removed, and neither must the read
    // stream on it, which is still held here.
    Answer<Error>([&](auto callback) { streams->removeKeys(List<Text>{{"week1", "week9"}}, callback); });
    EXPECT_TRUE(streams->isEmpty());
}

TEST_F(Persistence, TheDefaultDelegateKeepsWholeContainers)
{
    const auto delegate = PersistenceService::getDefaultStreamDelegate(hub);
    ASSERT_TRUE(delegate);
    // The delegate is given a container's name and no key, as one stream carries the whole
    // container.
    const auto [stream, error] =
        Answer<IWriteStream, Error>([&](auto callback) { delegate->openWriteStream("blob", callback); });
    Answer<Error>([&](auto callback) { stream->write("bytes", 5, callback); });
    EXPECT_EQ((Answer<bool, Error>([&](auto callback) { delegate->checkDataContainerExistence("blob", callback); })),
              std::tuple(true, std::nullopt));
    // The writer is still held at this point, and opening a reader beside it must give no error.
    EXPECT_EQ(
        std::get<1>(Answer<IReadStream, Error>([&](auto callback) { delegate->openReadStream("blob", callback); })),
        std::nullopt);
    // The writer is still held here as well, and the container must be gone all the same.
    Answer<Error>([&](auto callback) { delegate->deleteContainer("blob", callback); });
    EXPECT_EQ((Answer<bool, Error>([&](auto callback) { delegate->checkDataContainerExistence("blob", callback); })),
              std::tuple(false, std::nullopt));
}

} // namespace
} // namespace velk::foundation
