#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <string>
#include <vector>

#include "core/app/ProductRegistry.h"
#include "core/products/TextCatalogue.h"
#include "core/products/common/SettingForm.h"
#include "core/products/rule/RuleDialogTexts.h"

// The help documents the build renders, read back by a PDF tool as a reader's viewer reads
// them: each names every dialog of its unit (and every function of the rule dialog).
namespace corlinth {
namespace {

// The text of a PDF with every run of white space as one blank and the typographic ligatures
// written out, so that a dialog's caption is found wherever the page broke it.
std::string pdfText(const QString& tool, const std::string& path) {
    QProcess process;
    process.start(tool, {QString::fromStdString(path), QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    text.replace(QChar(0xFB00), QStringLiteral("ff"));
    text.replace(QChar(0xFB01), QStringLiteral("fi"));
    text.replace(QChar(0xFB02), QStringLiteral("fl"));
    text.replace(QChar(0xFB03), QStringLiteral("ffi"));
    text.replace(QChar(0xFB04), QStringLiteral("ffl"));
    return text.simplified().toStdString();
}

// What the help of a unit must name: the caption of every dialog of its Setting menu, or for
// the rule units every function their one dialog offers.
std::vector<std::string> settingsOf(const ProductRecord& product) {
    std::vector<std::string> names{std::string(product.displayName) + " Corlinth Help"};
    const TextCatalogue* catalogue = textCatalogue(product.displayName);
    if (catalogue == nullptr) {
        return names;
    }
    for (const SettingMenuItem& item : catalogue->settingMenu()) {
        if (const SettingForm* form = catalogue->settingForm(item.dialog)) {
            names.push_back(form->caption);
        } else if (!item.dialog.empty()) {
            for (std::string_view function : ruletext::functions) {
                names.emplace_back(function);
            }
        }
    }
    return names;
}

TEST(HelpDocuments, EveryHelpDocumentOpensAndNamesEverySettingOfItsUnit) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    for (const ProductRecord& product : allProducts()) {
        std::string_view file = product.helpFileName;
        file.remove_prefix(file.starts_with('\\') ? 1 : 0);
        const std::string text = pdfText(
            tool, std::string(CORLINTH_BINARY_DIR) + "/documents/files/" + std::string(file));
        for (const std::string& name : settingsOf(product)) {
            EXPECT_NE(text.find(name), std::string::npos) << file << " does not name " << name;
        }
    }
}

}  // namespace
}  // namespace corlinth
