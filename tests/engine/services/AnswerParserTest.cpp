/*
 * Checks the parser of HTTP answers without a network, by handing it bytes directly. A table pairs
 * each answer with the fault, body and connection reuse expected of it. Each is first read in one
 * piece, and that reading is the reference for the same bytes cut in two at each position and then
 * fed singly. The remaining tests cover limits on head and body, redirects, and status lines that
 * stop early. Each reading starts with a new parser, and End is called only where the peer is
 * meant to close the connection.
 */
#include "engine/transport/AnswerParser.h"

#include "Compressed.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::http::AnswerParser;
using engine::http::Fault;

// The cases fill these fields by position, so a new field belongs at the end, or each row after it
// shifts. Fields left out keep their defaults.
struct Case {
    const char* name;
    std::string answer;
    /// The peer closes the connection after the answer.
    bool closes = false;
    // None also means that the parser must report itself done; with any other fault it must not.
    Fault fault = Fault::None;
    // Compared only when no fault is expected.
    std::string body;
    // Compared for failures too, where the default says that a failed answer's connection is not
    // reused.
    bool keepsConnection = false;
    qsizetype maxBodyBytes = 1000;
    bool offersCompression = true;
};

// What the parser says at the end, copied out because the parser itself is gone when ReadAnswer
// returns.
struct Read {
    Fault fault;
    bool isDone;
    std::string body;
    bool keepsConnection;
    int status;
};

// `feed` decides how the bytes are cut. It does not stop at a fault, so a parser that has failed
// or finished must put up with more input and still report the same outcome.
template <typename Feeding>
Read ReadAnswer(const Case& each, Feeding feed)
{
    AnswerParser parser(each.maxBodyBytes, each.offersCompression);
    feed(parser);
    if (each.closes)
        parser.End();
    return {parser.Failure(), parser.IsDone(), parser.Body().toStdString(), parser.KeepsConnection(), parser.Status()};
}

// 309 bytes that compress to far fewer than 100, so in the case with a cap of 100 it is the
// decoded size that goes over, not the size sent.
const std::string kGreeting = std::string(300, 'a') + " greeting";

// However the bytes are split as they arrive, the answer reads the same.
TEST(AnswerParser, ReadsAnAnswerSplitAnywhere)
{
    // Two cases worth tracing: chunks of 6 and 5 bytes make 11, one over their cap of 10, though
    // each alone would fit. With both a length of 3 and a chunk of 2, the body is the chunk's
    // "ok", and the connection is not kept because the two disagree on where the answer ends.
    const Case cases[] = {
        {"a stated length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, Fault::None, "hello", true},
        {"chunks with extensions and trailers",
         "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n5;name=value\r\nhello\r\n6 ; x\r\n world\r\n"
         "0\r\nX-Check: 1\r\n\r\n",
         false, Fault::None, "hello world", true},
        {"a body to the connection's end", "HTTP/1.0 200 OK\r\nServer: old\r\n\r\nto the end", true, Fault::None,
         "to the end"},
        {"interim answers before the one that counts",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n"
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
         false, Fault::None, "ok", true},
        {"no body after 204, whatever the headers say", "HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", false,
         Fault::None, "", true},
        {"a peer that asks to close", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nx", false,
         Fault::None, "x", false},
        {"both a length and chunks: read by the chunks, the connection not kept",
         "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false,
         Fault::None, "ok", false},
        {"an HTTP/1.0 peer that keeps the connection",
         "HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\nx", false, Fault::None, "x", true},
        {"gzip",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
             [] {
                 const std::string packed = Compressed(kGreeting, 31);
                 char size[16];
                 // Chunk sizes are hexadecimal: 32 packed bytes would be announced as 20.
                 std::snprintf(size, sizeof size, "%zx\r\n", packed.size());
                 return size + packed + "\r\n0\r\n\r\n";
             }(),
         false, Fault::None, kGreeting, true},
        {"deflate", "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + Compressed(kGreeting, 15), true,
         Fault::None, kGreeting},
        {"deflate without its wrapper",
         "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + Compressed(kGreeting, -15), true, Fault::None,
         kGreeting},
        {"a garbled chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", false,
         Fault::Receive},
        {"garbled gzip", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 5\r\n\r\nplain", false,
         Fault::BadEncoding},
        {"gzip cut short",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + Compressed(kGreeting, 31).substr(0, 20), true,
         Fault::BadEncoding},
        {"an encoding not offered", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 0\r\n\r\n", false,
         Fault::BadEncoding, "", false, 1000, false},
        {"an unknown encoding", "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\nContent-Length: 0\r\n\r\n", false,
         Fault::BadEncoding},
        {"a body over the cap once decoded",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + Compressed(kGreeting, 31), true, Fault::Oversize, "",
         false, 100},
        {"chunks over the cap",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nhello \r\n5\r\nworld\r\n0\r\n\r\n", false,
         Fault::Oversize, "", false, 10},
        {"an answer cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", true, Fault::PartialAnswer},
        {"a head cut short", "HTTP/1.1 200 OK\r\nContent-Le", true, Fault::Receive},
        {"nothing at all", "", true, Fault::GotNothing},
        {"no status line", "SSH-2.0-server\r\n\r\n", false, Fault::WeirdReply},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", false,
         Fault::WeirdReply},
    };
    for (const Case& each : cases) {
        const Read whole = ReadAnswer(each, [&](AnswerParser& parser) { parser.Feed(each.answer); });
        EXPECT_EQ(whole.fault, each.fault) << each.name;
        EXPECT_EQ(whole.isDone, each.fault == Fault::None) << each.name;
        // What a failed answer leaves in its body is not fixed here; only its size is held to the
        // cap, further down.
        if (each.fault == Fault::None) {
            EXPECT_EQ(whole.body, each.body) << each.name;
        }
        EXPECT_EQ(whole.keepsConnection, each.keepsConnection) << each.name;

        const auto same = [&](const Read& read, const std::string& how) {
            EXPECT_EQ(read.fault, whole.fault) << each.name << how;
            if (each.fault == Fault::None) {
                EXPECT_EQ(read.body, whole.body) << each.name << how;
            }
            // Holds on failure as well: bytes past the cap must not be kept, however they arrived.
            EXPECT_LE(read.body.size(), each.maxBodyBytes) << each.name << how;
            EXPECT_EQ(read.keepsConnection, whole.keepsConnection) << each.name << how;
            EXPECT_EQ(read.status, whole.status) << each.name << how;
        };
        // Both pieces hold at least one byte, and the cuts also fall inside line ends, chunk sizes
        // and compressed data. The empty answer has no such position, so its loop does not run.
        for (std::size_t at = 1; at < each.answer.size(); ++at)
            same(ReadAnswer(each,
                            [&](AnswerParser& parser) {
                                parser.Feed(std::string_view(each.answer).substr(0, at));
                                parser.Feed(std::string_view(each.answer).substr(at));
                            }),
                 " split at " + std::to_string(at));
        same(ReadAnswer(each,
                        [&](AnswerParser& parser) {
                            // By reference, so that the view points into the answer itself. For
                            // the empty answer Feed is not called at all, and End alone must still
                            // give GotNothing.
                            for (const char& byte : each.answer)
                                parser.Feed({&byte, 1});
                        }),
             " a byte at a time");
    }
}

TEST(AnswerParser, RefusesAnOversizeHead)
{
    // The status line and the header's name put the head 27 bytes over the limit, and no empty
    // line ever ends it: the parser has to refuse while still waiting for that end.
    const std::string head = "HTTP/1.1 200 OK\r\nX-Filler: " + std::string(AnswerParser::kMaxHeadBytes, 'x');
    // Once in a single piece and once in pieces of 1000 bytes, so that the limit applies to the
    // sum and not to one call.
    for (const std::size_t piece : {head.size(), std::size_t(1000)}) {
        AnswerParser parser(1000, true);
        for (std::size_t at = 0; at < head.size(); at += piece)
            parser.Feed(std::string_view(head).substr(at, piece));
        EXPECT_EQ(parser.Failure(), Fault::Oversize) << piece;
    }
}

TEST(AnswerParser, KeepsTheRedirectTargetAndNoConnectionWithBytesLeftOver)
{
    AnswerParser parser(1000, true);
    // The target has spaces on both sides, which are not part of it. The body is empty, so the
    // second "HTTP/1.1" lies past the end of the answer.
    parser.Feed("HTTP/1.1 302 Found\r\nLocation:  /next?a=1 \r\nContent-Length: 0\r\n\r\nHTTP/1.1");
    EXPECT_TRUE(parser.IsDone());
    EXPECT_EQ(parser.Status(), 302);
    EXPECT_EQ(parser.Location(), "/next?a=1");
    // HTTP/1.1 would normally keep this connection, but the leftover bytes would be taken for the
    // start of the next answer.
    EXPECT_FALSE(parser.KeepsConnection());
}

// Nothing is kept, nor room made, for a body that says it is longer than allowed.
TEST(AnswerParser, RefusesAStatedLengthOverTheCapBeforeKeepingAByte)
{
    AnswerParser parser(10, true);
    // The five bytes that arrive are under the cap of 10, so only the stated length can cause the
    // refusal. That length does not fit a signed 32-bit integer.
    parser.Feed("HTTP/1.1 200 OK\r\nContent-Length: 4000000000\r\n\r\nhello");
    EXPECT_EQ(parser.Failure(), Fault::Oversize);
    EXPECT_EQ(parser.Body().capacity(), 0);
}

// A peer may send a status line that stops anywhere; it is refused, never read past its end.
TEST(AnswerParser, RefusesAStatusLineCutShort)
{
    // Each head is complete, empty line included, so the fault is WeirdReply and not the Receive
    // of a head cut short.
    for (const char* answer : {"HTTP/1.\r\n\r\n", "HTTP/1.1\r\n\r\n", "HTTP/1.1 \r\n\r\n", "HTTP/1.1 20\r\n\r\n"}) {
        AnswerParser parser(1000, true);
        parser.Feed(answer);
        EXPECT_EQ(parser.Failure(), Fault::WeirdReply) << answer;
    }
}

// A compressed stream of empty blocks decodes to nothing however long it runs: what was sent still counts against
// the cap, and is not kept on the way.
TEST(AnswerParser, RefusesACompressedBodySentLongerThanTheCap)
{
    std::string emptyBlocks;
    // A stored block that is not the last and has length 0. The explicit 5 is needed because the
    // literal starts with a zero byte, where a plain C string would end.
    for (int block = 0; block < 1000; ++block)
        emptyBlocks += std::string("\x00\x00\x00\xff\xff", 5);
    const std::pair<const char*, std::string> streams[] = {
        {"deflate", "\x78\x01"},
        {"gzip", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10)},
    };
    for (const auto& [encoding, start] : streams) {
        AnswerParser parser(1000, true);
        parser.Feed("HTTP/1.1 200 OK\r\nContent-Encoding: " + std::string(encoding) + "\r\n\r\n" + start);
        // One piece of 5000 bytes is already past the cap of 1000. The loop ends at the first
        // fault, and End is never called, so the refusal has to come while the body is still
        // arriving.
        for (int each = 0; each < 10 && parser.Failure() == Fault::None; ++each)
            parser.Feed(emptyBlocks);
        EXPECT_EQ(parser.Failure(), Fault::Oversize) << encoding;
    }
}

} // namespace
