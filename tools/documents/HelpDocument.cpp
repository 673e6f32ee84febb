/*
 * Turns a product's Markdown help source into a PDF. HelpExpansion reads the source and any files
 * it includes, and replaces {{name}} variables. It also acts on the @set, @dialog and @picture
 * lines, and keeps every picture it takes under a generated file name. writeHelpDocument loads the
 * Markdown into a QTextDocument and registers those pictures as image resources. It then widens
 * heading margins and table borders, scales the pictures to the page and prints to an A4
 * QPdfWriter. Each dialog section is built from the setting form that the product's text catalogue
 * holds, so captions, list items and notes are quoted from that data.
 */
#include "HelpDocument.h"

#include <QFile>
#include <QFont>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "TextExample.h"
#include "core/app/FixedTexts.h"
#include "core/document/EditorOperations.h"
#include "core/document/EditorTexts.h"
#include "core/products/TextCatalogue.h"
#include "core/products/common/SettingForm.h"

namespace corlinth::documents {
namespace {

// Passes the view's length explicitly, so the view need not end in a null character.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text for a Markdown table cell or paragraph: the characters Markdown would read as markup
// are escaped, runs of blanks (the note list pads its numbers) become one.
QString plainText(std::string_view text) {
    // simplified() trims the text and turns every run of whitespace, newlines included, into one
    // space, so a multi-line item fits in one table row.
    QString out = q(text).simplified();
    // Static, so the pattern is compiled once. The class covers backslash, backtick, asterisk,
    // underscore, square brackets, pipe and angle brackets. The pipe matters because the text
    // lands inside "| a | b |" table rows.
    static const QRegularExpression markup(QStringLiteral("([\\\\`*_\\[\\]|<>])"));
    // The replacement is a literal backslash followed by the captured character, so "a*b|c"
    // becomes "a\*b\|c".
    out.replace(markup, QStringLiteral("\\\\\\1"));
    return out;
}

// What a list offers, as a help reader needs it: every item of a short list, the ends of a
// long one, and where the list starts when the dialog is first opened.
QString itemsOf(const FormField& field) {
    const std::vector<std::string>& items = field.items;
    QStringList shown;
    // A list of up to eight items is quoted in full. A longer one shows its first, second and last
    // items. For 128 items "0" to "127", that gives "\"0\", \"1\" ... \"127\"".
    if (items.size() <= 8) {
        for (const std::string& item : items) {
            shown << QStringLiteral("\"%1\"").arg(plainText(item));
        }
        // at() checks the default index against the list, so an index past the end throws
        // std::out_of_range instead of reading outside the vector.
        return shown.join(QStringLiteral(", ")) +
               QStringLiteral("; it starts at \"%1\"").arg(plainText(items.at(field.defaultItem)));
    }
    // Here the list has at least nine items, so items[1] and back() are distinct elements that
    // exist.
    return QStringLiteral("\"%1\", \"%2\" ... \"%3\"; it starts at \"%4\"")
        .arg(plainText(items.front()), plainText(items[1]), plainText(items.back()),
             plainText(items.at(static_cast<std::size_t>(field.defaultItem))));
}

// Finds the form named "T" + display name + role and writes it out in this order: the heading
// sentence, a table of its lists, the "Operation:" explanation, each note, and what OK writes at
// the defaults.
QString dialogSection(const ProductRecord& product, const QString& role) {
    const TextCatalogue* catalogue = textCatalogue(product.displayName);
    // For a role "Program" and a display name "Abc", the window name is "TAbcProgram".
    const std::string window = "T" + std::string(product.displayName) + role.toStdString();
    // A missing catalogue and a catalogue without this form both leave form null, so both reach
    // the same failure message.
    const SettingForm* form = catalogue != nullptr ? catalogue->settingForm(window) : nullptr;
    if (form == nullptr) {
        fail("help of " + std::string(product.displayName) + " names no dialog " + window);
    }
    QString out = QStringLiteral("The dialog **%1** opens with the heading \"%2\".\n\n")
                      .arg(plainText(form->caption), plainText(form->heading));
    QStringList rows;
    QStringList captions;
    QStringList explanations;
    // Fields are read in the form's order. Lines fields feed the explanation, List fields become
    // table rows, and every other kind is skipped.
    for (const FormField& field : form->fields) {
        if (field.kind == FieldKind::Lines) {
            for (const std::string& line : field.items) {
                explanations << plainText(line);
            }
            continue;
        }
        // Captions are compared unescaped, and only the first list with a given caption gets a
        // row. A second list without a caption is also skipped, because the empty caption is
        // already recorded.
        if (field.kind != FieldKind::List || captions.contains(q(field.caption))) {
            continue;
        }
        captions << q(field.caption);
        // A dialog with a single list may leave it without a caption.
        const QString caption =
            field.caption.empty() ? QStringLiteral("(the list)") : plainText(field.caption);
        rows << QStringLiteral("| %1 | %2 |").arg(caption, itemsOf(field));
    }
    // The table header is written only when at least one list produced a row, so a form without
    // lists gets no empty table.
    if (!rows.isEmpty()) {
        out += QStringLiteral("| Choice | Items |\n|---|---|\n") + rows.join(QLatin1Char('\n')) +
               QStringLiteral("\n\n");
    }
    if (!explanations.isEmpty()) {
        // The explanation lines are joined with spaces and then simplified, so text wrapped over
        // several dialog lines reads as one italic sentence.
        out += QStringLiteral("Under \"Operation:\" the dialog explains: *%1*\n\n")
                   .arg(explanations.join(QLatin1Char(' ')).simplified());
    }
    for (const std::string& note : form->notes) {
        // The dialog's own sentences end in their punctuation; a reminder without one gets a
        // full stop.
        const QString text = plainText(note);
        // "Press OK." and "Choose:" are kept as they are, while "Pick a relay" gets a full stop.
        // The added stop goes outside the italics.
        const bool ended = text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(':'));
        out += QStringLiteral("The dialog reminds you: *%1*%2\n\n")
                   .arg(text, ended ? QString() : QStringLiteral("."));
    }
    // The default OK output is shown when the form has no popup callback, or when the callback
    // says the default choices open no popup on activation. When a popup would open, this part is
    // left out.
    if (!form->opensPopup || !form->opensPopup(defaultChoices(*form), kFormActivated)) {
        const SettingHandover setting = encodeSetting(*form, defaultChoices(*form));
        out += QStringLiteral("Pressed OK as it first opens, the dialog writes:\n\n");
        // Up to three lines are written, and empty ones are skipped. The four-space indent makes a
        // Markdown code block, so these lines use q() rather than plainText() and print exactly as
        // written.
        for (const std::string* line :
             {&setting.messageLine, &setting.secondLine, &setting.thirdLine}) {
            if (!line->empty()) {
                out += QStringLiteral("    %1\n").arg(q(*line));
            }
        }
        // The closing comment line always carries the Windows edit hint, whatever platform the
        // tool runs on.
        out += QStringLiteral("    %1\n\n")
                   .arg(q(commentWithHint(setting, editHintSuffix(PlatformMode::Windows))));
    }
    return out;
}

// Reads the file name relative to the sources directory. Text mode turns "\r\n" into "\n", so the
// later split on '\n' leaves no stray '\r' at line ends.
QString readSource(const QDir& sources, const QString& name) {
    QFile file(sources.filePath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail("cannot read the help source " + file.fileName().toStdString());
    }
    return QString::fromUtf8(file.readAll());
}

// The help of one product as it is being expanded: the names set so far and the pictures
// taken for it, by the names the Markdown gives them.
class HelpExpansion {
  public:
    // Keeps references, not copies, of the product, the directory and the picture source, so these
    // must outlive the expansion. writeHelpDocument keeps all three alive for as long as it uses
    // the expansion.
    HelpExpansion(const ProductRecord& product, const QDir& sources, const PictureSource& pictures)
        : m_product(product), m_sources(sources), m_pictures(pictures) {
        // The Program menu's item is the product's own: the Sodrin's reads "Program the
        // Sodrin ...".
        m_variables.insert(QStringLiteral("product"), q(product.displayName));
        m_variables.insert(QStringLiteral("programItem"),
                           q(editor_texts::programItem(product.displayName)).trimmed());
    }

    // The root file is expanded at depth 0. A chain of includes deeper than eight, such as a file
    // that includes itself, fails instead of recursing forever.
    QString expand(const QString& name, int depth) {
        if (depth > 8) {
            fail("help sources include each other without end at " + name.toStdString());
        }
        QString out;
        const QStringList lines = readSource(m_sources, name).split(QLatin1Char('\n'));
        for (const QString& raw : lines) {
            QString line = raw;
            // Variables are substituted before the directive checks, so a directive's argument may
            // use a name, for example "@include {{product}}Notes.md".
            for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it) {
                line.replace(QStringLiteral("{{%1}}").arg(it.key()), it.value());
            }
            // A directive counts only at the very start of the line, followed by one space.
            // Indented or differently spelled lines fall through to the ordinary text branches.
            if (line.startsWith(QLatin1String("@include "))) {
                // The included file's text takes the place of this line. m_variables is shared, so
                // an @set inside the included file stays in force for the rest of the including
                // file.
                out += expand(line.mid(9).trimmed(), depth + 1);
            } else if (line.startsWith(QLatin1String("@set "))) {
                const QString rest = line.mid(5).trimmed();
                // The line splits at the first blank, so "@set mode Full speed" sets mode to "Full
                // speed". With no blank, left(-1) returns the whole rest as the name and the value
                // is empty. Setting a name again replaces its value.
                const qsizetype blank = rest.indexOf(QLatin1Char(' '));
                m_variables.insert(rest.left(blank), blank < 0 ? QString() : rest.mid(blank + 1));
            } else if (line.startsWith(QLatin1String("@dialog "))) {
                out += dialogSection(m_product, line.mid(8).trimmed());
            } else if (line.startsWith(QLatin1String("@picture "))) {
                out += picture(line.mid(9).trimmed());
            } else if (line.contains(QLatin1String("{{"))) {
                fail("help source " + name.toStdString() +
                     " uses an unset name: " + line.toStdString());
            } else {
                // Every ordinary line keeps its newline. A source that ends in a newline therefore
                // adds one empty line, which only ends the paragraph.
                out += line + QLatin1Char('\n');
            }
        }
        return out;
    }

    // Maps each generated file name to its image. writeHelpDocument registers these as resources
    // and sizes them.
    const QMap<QString, QImage>& images() const { return m_images; }

  private:
    // "EXAMPLE WHAT CAPTION": the picture as its own paragraph, the caption in italics below.
    QString picture(const QString& arguments) {
        // The first word names the example, the second the window, and all remaining words form
        // the caption. For "@picture DemoExample main Two zones", the caption is "Two zones".
        const QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 3) {
            fail("a picture of the help of " + std::string(m_product.displayName) +
                 " needs an example, what to show and a caption: " + arguments.toStdString());
        }
        // PictureSource returns a null image when it has nothing for the pair, and that case fails
        // just below.
        const QImage image = m_pictures(words[0], words[1]);
        if (image.isNull()) {
            fail("no picture of " + arguments.toStdString());
        }
        // Names are numbered by how many pictures were taken before: picture1.png, picture2.png
        // and so on. Nothing else inserts into m_images, so names never repeat within one
        // expansion.
        const QString name = QStringLiteral("picture%1.png").arg(m_images.size() + 1);
        m_images.insert(name, image);
        // The caption is the image's alt text and is also repeated below it as an italic
        // paragraph. plainText escapes it both times.
        return QStringLiteral("![%1](%2)\n\n*%1*\n")
            .arg(plainText(words.mid(2).join(QLatin1Char(' ')).toStdString()), name);
    }

    const ProductRecord& m_product;
    const QDir& m_sources;
    const PictureSource& m_pictures;
    QMap<QString, QString> m_variables;
    QMap<QString, QImage> m_images;
};

// Markdown leaves headings close to the text above them and table cells without padding; a
// printed page reads better with some air.
void giveRoom(QTextDocument& document) {
    QTextCursor cursor(&document);
    // A Markdown heading of level n gets a top margin of 16 − 2n, so level 2 gets 12 and level 3
    // gets 10. Level 1 gets 0, and every heading gets a bottom margin of 6. Blocks that are not
    // headings are left alone.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0) {
            continue;
        }
        format.setTopMargin(format.headingLevel() == 1 ? 0 : 16 - 2 * format.headingLevel());
        format.setBottomMargin(6);
        // Moving the cursor to the block's first position is enough for setBlockFormat() to change
        // that whole block.
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    // Only frames directly under the root are visited; Markdown tables are placed there. A table
    // nested deeper in another frame keeps its format.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setBorderCollapse(true);
            format.setBorder(0.5);
            table->setFormat(format);
        }
    }
}

// A picture prints at the size of its window on the screen, or smaller where that is wider
// than the text of the printed page.
void sizePictures(QTextDocument& document, const QMap<QString, QImage>& images) {
    // No picture prints wider than 600 document units. An 800×400 screenshot at pixel ratio 1 is
    // scaled by 0.75 to 600×300. A 1200×800 screenshot at ratio 2 has a logical size of 600×400
    // and is not scaled.
    constexpr qreal widest = 600;
    struct Placed {
        int position;
        int length;
        QTextImageFormat format;
    };
    // Positions are collected first and formats changed afterwards, so the walk over fragments
    // never meets fragments it has just changed.
    std::vector<Placed> placed;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            // Only images named in the picture map are resized. Any other image format in the
            // document keeps its size.
            if (format.isValid() && images.contains(format.name())) {
                placed.push_back({fragment.position(), fragment.length(), format});
            }
        }
    }
    for (Placed& picture : placed) {
        const QImage& image = images[picture.format.name()];
        // Dividing by the device pixel ratio gives the window's size on screen, not the pixel size
        // of the capture.
        const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
        const qreal scale = std::min<qreal>(1, widest / size.width());
        picture.format.setWidth(size.width() * scale);
        picture.format.setHeight(size.height() * scale);
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        // Selecting the fragment's whole span and setting the format gives the image its new width
        // and height.
        cursor.setCharFormat(picture.format);
    }
}

}  // namespace

void writeHelpDocument(const ProductRecord& product, const QDir& sources, const QString& path,
                       const PictureSource& pictures) {
    HelpExpansion help(product, sources, pictures);
    // The root source is the display name plus ".md", expanded from depth 0.
    const QString markdown = help.expand(q(product.displayName) + QStringLiteral(".md"), 0);
    QTextDocument document;
    // The default font is set before the Markdown is loaded, so every block without its own font
    // uses it.
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(markdown);
    // After the Markdown: setting it clears the document's resources.
    for (auto it = help.images().cbegin(); it != help.images().cend(); ++it) {
        // Each resource is keyed by the same name the Markdown image link uses, so the image
        // fragments find their pictures.
        document.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    }
    giveRoom(document);
    // sizePictures runs after the resources are registered and reads the same image map, so each
    // name has both a resource and a size.
    sizePictures(document, help.images());

    QPdfWriter writer(path);
    // Drops the first character and the last four. A hypothetical "_Guide.pdf" would give the
    // title "Guide".
    writer.setTitle(q(product.helpFileName).mid(1).chopped(4));
    writer.setCreator(QStringLiteral("Quarnell Corlinth"));
    // The writer gets zero margins, so the page area it reports is the whole A4 sheet.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    document.print(&writer);
    // print() reports no result, so a file existing at the path afterwards is the only sign that
    // the PDF was written.
    if (!QFile::exists(path)) {
        fail("the help document " + path.toStdString() + " was not written");
    }
}

}  // namespace corlinth::documents
