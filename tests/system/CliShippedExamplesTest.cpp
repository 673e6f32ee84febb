/*
 * For every registered product, runs the tool's messages command on each example the build placed
 * under its documents folder and requires exit code 0 and empty standard error. For structured
 * documents, only the shape is checked: output must start with the header carrying the product's
 * device id and contain a step separator. For text documents, output must equal the Windows-mode
 * reference transmission built from the file's own lines, and that transmission must have more
 * than one message.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <string>

#include "CliRun.h"
#include "WindowReference.h"
#include "core/app/ProductRegistry.h"

// Every example the program ships, as the build wrote it, through the tool: it prints the
// messages "Transmit Settings" would send, and nothing else.
namespace corlinth {
namespace {

// The path is the build folder, then documents/files/, the display name and the file name, with
// one leading backslash dropped: "\a.txt" becomes ".../documents/files/<name>/a.txt".
std::string shippedExample(const ProductRecord& product, const ExampleDocument& example) {
    std::string_view file = example.fileName;
    file.remove_prefix(file.starts_with('\\') ? 1 : 0);
    return std::string(CORLINTH_BINARY_DIR) + "/documents/files/" +
           std::string(product.displayName) + "/" + std::string(file);
}

TEST(CliShippedExamples, PrintsTheMessagesOfEveryExample) {
    for (const ProductRecord& product : allProducts()) {
        if (product.editorKind != EditorKind::Text) {
            // The structured documents go out as the header of their unit and its settings.
            char header[32];
            // The device id is printed as two uppercase hex digits, so id 9 gives "F0 00 00 50 09
            // ".
            std::snprintf(header, sizeof header, "F0 00 00 50 %02X ", product.deviceId);
            for (const ExampleDocument& example : product.examples) {
                SCOPED_TRACE(std::string(example.fileName));
                const testing::CliRun run =
                    testing::runCli({"messages", "--product",
                                     QString::fromStdString(std::string(product.displayName)),
                                     QString::fromStdString(shippedExample(product, example))});
                ASSERT_EQ(run.exitCode, 0) << run.err;
                EXPECT_EQ(run.err, "");
                EXPECT_TRUE(run.out.starts_with(header)) << run.out;
                // A "--" line separates steps, so the document must give at least two steps.
                EXPECT_NE(run.out.find("\n--\n"), std::string::npos) << run.out;
            }
            continue;
        }
        for (const ExampleDocument& example : product.examples) {
            SCOPED_TRACE(std::string(product.displayName) + std::string(example.fileName));
            const std::string path = shippedExample(product, example);
            const std::vector<std::string> lines = testing::openedLines(path);
            // An empty list means the file was missing or empty, so the reference has nothing to
            // compare.
            ASSERT_FALSE(lines.empty());
            const testing::WindowTransmission sent =
                testing::windowTransmission(lines, product.displayName, PlatformMode::Windows);
            const testing::CliRun run = testing::runCli(
                {"messages", "--product", QString::fromStdString(std::string(product.displayName)),
                 QString::fromStdString(path)});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.out, testing::messagesText(sent));
            EXPECT_GT(sent.messages.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace corlinth
