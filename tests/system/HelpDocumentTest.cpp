#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <string>
#include <vector>

#include "core/app/ProductRegistry.h"
#include "core/document/EditorTexts.h"
#include "core/products/TextCatalogue.h"
#include "core/products/common/SettingForm.h"
#include "core/products/routing/RoutingTexts.h"
#include "core/products/rule/RuleDialogTexts.h"
#include "core/products/velocity/VelocityTexts.h"

// The help documents the build renders, read back by a PDF tool as a reader's viewer reads
// them: each names every dialog of its unit (every function of the rule dialog, every data type
// and choice of the routing dialog, every control of the velocity windows), the Program menu's
// item as the unit's menu shows it, and carries pictures of the program's windows.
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

std::string helpPath(const ProductRecord& product) {
    std::string_view file = product.helpFileName;
    file.remove_prefix(file.starts_with('\\') ? 1 : 0);
    return std::string(CORLINTH_BINARY_DIR) + "/documents/files/" + std::string(file);
}

template <typename Texts>
void addAll(std::vector<std::string>& names, const Texts& texts) {
    for (std::string_view text : texts) {
        names.emplace_back(text);
    }
}
void addAll(std::vector<std::string>& names, std::initializer_list<std::string_view> texts) {
    addAll<std::initializer_list<std::string_view>>(names, texts);
}

// What the help of a unit must name: the caption of every dialog of its Setting menu, or for
// the rule units every function their one dialog offers, or for the routing and velocity units
// every setting their windows and dialogs offer; and the Program menu's item, which the Sodrin
// writes its own way.
std::vector<std::string> settingsOf(const ProductRecord& product) {
    std::vector<std::string> names{
        std::string(product.displayName) + " Corlinth Help",
        "Program > " + QString::fromStdString(editor_texts::programItem(product.displayName))
                           .trimmed()
                           .toStdString()};
    if (product.displayName == "Daskin") {
        namespace t = texts::routing;
        addAll(names, t::dataTypes);
        addAll(names, t::outputs);
        addAll(names, t::channelKinds);
        addAll(names, t::systemKinds);
        addAll(names, {t::dialogTitle, t::inputDataType, t::inputChannel, t::outputSelect,
                       t::outputChannel, t::sameAsInput, t::noteRange, t::programRange,
                       t::pressureRange, t::pitchBendRange, t::controllerRange, t::keyboardNotice,
                       t::singleToAllRefused, t::ignorePriority.substr(1)});
        return names;
    }
    if (product.displayName == "Ombrel") {
        namespace t = texts::velocity;
        addAll(names, {t::userCurveTitle,
                       t::increase,
                       t::decrease,
                       t::scaleUp,
                       t::scaleDown,
                       t::bendUp,
                       t::bendDown,
                       t::twistClockwise,
                       t::twistCounterclockwise,
                       t::smooth,
                       t::reset,
                       t::importPreset,
                       t::limitToOne,
                       t::inputVelocity,
                       t::curveAssignTitle,
                       t::importPresetTitle,
                       t::curveNumber,
                       t::applyToAll,
                       t::assignmentsGroup,
                       t::userCurveGroup,
                       t::editUserCurve,
                       t::controlChangeGroup,
                       t::assignByController,
                       t::offsetBefore,
                       t::offsetAfter,
                       t::ccChannel});
        return names;
    }
    const TextCatalogue* catalogue = textCatalogue(product.displayName);
    if (catalogue == nullptr) {
        ADD_FAILURE() << "no settings known for " << product.displayName;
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
        const std::string file = helpPath(product);
        const std::string text = pdfText(tool, file);
        for (const std::string& name : settingsOf(product)) {
            EXPECT_NE(text.find(name), std::string::npos) << file << " does not name " << name;
        }
    }
}

// Every help shows the program's windows; a picture the document could not load would be
// printed as a small placeholder icon instead.
TEST(HelpDocuments, EveryHelpDocumentShowsPicturesOfTheWindows) {
    static const QRegularExpression image(
        QStringLiteral("/Subtype /Image\\s+/Width (\\d+)\\s+/Height (\\d+)"));
    for (const ProductRecord& product : allProducts()) {
        QFile file(QString::fromStdString(helpPath(product)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << helpPath(product);
        const QString pdf = QString::fromLatin1(file.readAll());
        int pictures = 0;
        for (auto it = image.globalMatch(pdf); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            EXPECT_GE(match.captured(1).toInt(), 200) << helpPath(product);
            EXPECT_GE(match.captured(2).toInt(), 100) << helpPath(product);
            ++pictures;
        }
        EXPECT_GE(pictures, 1) << helpPath(product);
    }
}

}  // namespace
}  // namespace corlinth
