// corlinth-documents: writes the example and help documents the program carries, and the
// resource list that compiles them in, into one folder of the build. The pictures in the help
// documents are taken from the program's own windows, showing the examples just written.
//
//   corlinth-documents OUTPUT-FOLDER HELP-SOURCE-FOLDER

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>

#include "HelpDocument.h"
#include "ShippedExamples.h"
#include "TextExample.h"
#include "WindowPictures.h"
#include "core/app/ProductRegistry.h"

namespace {

using corlinth::documents::fail;

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The product table writes file names Windows-style, with a leading backslash.
QString bareFileName(std::string_view fileName) {
    if (!fileName.empty() && fileName.front() == '\\') {
        fileName.remove_prefix(1);
    }
    return fromView(fileName);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        fail("cannot make the folder of " + path.toStdString());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
}

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// One file of the resource list: where it lies in the output folder and its resource name.
struct ResourceEntry {
    QString path;  // relative to the output folder
    QString resource;
};

QByteArray resourceList(const std::vector<ResourceEntry>& entries) {
    QString xml = QStringLiteral(
        "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
        "  <qresource prefix=\"/documents\">\n");
    for (const ResourceEntry& entry : entries) {
        xml += QStringLiteral("    <file alias=\"%1\">%2</file>\n")
                   .arg(xmlEscaped(entry.resource), xmlEscaped(entry.path));
    }
    xml += QStringLiteral("  </qresource>\n</RCC>\n");
    return xml.toUtf8();
}

void writeDocuments(const QDir& output, const QDir& helpSources) {
    std::map<std::string, corlinth::documents::ShippedExample> builders;
    for (corlinth::documents::ShippedExample& example : corlinth::documents::allShippedExamples()) {
        const std::string resource = example.resource;
        if (!builders.emplace(resource, std::move(example)).second) {
            fail("two examples for " + resource);
        }
    }
    std::vector<ResourceEntry> entries;
    for (const corlinth::ProductRecord& product : corlinth::allProducts()) {
        const QString folder = fromView(product.displayName);
        for (const corlinth::ExampleDocument& example : product.examples) {
            const auto builder = builders.find(std::string(example.resource));
            if (builder == builders.end()) {
                fail("no example written for " + std::string(example.resource));
            }
            const std::string bytes = builder->second.bytes();
            const QString path = folder + QLatin1Char('/') + bareFileName(example.fileName);
            writeFile(output.filePath(path), QByteArray::fromStdString(bytes));
            entries.push_back({path, fromView(example.resource)});
            builders.erase(builder);
        }
        const QString help = bareFileName(product.helpFileName);
        // The program is run for the pictures only when the help asks for one.
        std::unique_ptr<corlinth::documents::WindowPictures> pictures;
        const auto picture = [&](const QString& resource, const QString& what) {
            if (!pictures) {
                pictures = std::make_unique<corlinth::documents::WindowPictures>(product, output);
            }
            const QImage image = pictures->take(resource, what);
            const QString name = QStringLiteral("pictures/%1 %2 %3.png")
                                     .arg(fromView(product.displayName), resource, what);
            if (!QDir().mkpath(output.filePath(QStringLiteral("pictures"))) ||
                !image.save(output.filePath(name))) {
                fail("cannot write " + name.toStdString());
            }
            return image;
        };
        corlinth::documents::writeHelpDocument(product, helpSources, output.filePath(help),
                                               picture);
        entries.push_back({help, fromView(product.helpResource)});
    }
    if (!builders.empty()) {
        fail("an example for a resource the product table does not name: " +
             builders.begin()->first);
    }
    writeFile(output.filePath(QStringLiteral("documents.qrc")), resourceList(entries));
}

// The offscreen platform tells, for every window pictured, which calls of a window system it
// leaves out (raising a window, grabbing the keyboard); none of them changes a picture.
QtMessageHandler g_defaultHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    g_defaultHandler = qInstallMessageHandler(quietPlatform);
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: corlinth-documents OUTPUT-FOLDER HELP-SOURCE-FOLDER\n", stderr);
        return 2;
    }
    try {
        writeDocuments(QDir(arguments[1]), QDir(arguments[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corlinth-documents: %s\n", error.what());
        return 1;
    }
    return 0;
}
