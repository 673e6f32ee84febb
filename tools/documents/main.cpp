// corlinth-documents: writes the example and help documents the program carries, and the
// resource list that compiles them in, into one folder of the build.
//
//   corlinth-documents OUTPUT-FOLDER HELP-SOURCE-FOLDER

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <exception>
#include <map>

#include "HelpDocument.h"
#include "ShippedExamples.h"
#include "TextExample.h"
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
        corlinth::documents::writeHelpDocument(product, helpSources, output.filePath(help));
        entries.push_back({help, fromView(product.helpResource)});
    }
    if (!builders.empty()) {
        fail("an example for a resource the product table does not name: " +
             builders.begin()->first);
    }
    writeFile(output.filePath(QStringLiteral("documents.qrc")), resourceList(entries));
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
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
