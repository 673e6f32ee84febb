/*
 * Members of ShellRun that fill its temporary folders with resources and config.ini, and start a
 * Shell with a made-up startup environment whose services count beeps, program ends and opened
 * URLs. They also find timers, children and message-box buttons, and open a product through its
 * selection button with the recording editor registered. Every helper that reaches through shell
 * needs start to have run first, since shell is null until then.
 */
#include "gui/app/ShellFixture.h"

#include <QFile>
#include <QPushButton>

#include "core/app/Configuration.h"

namespace corlinth::gui::testing {
namespace {

// A file that fails to open stops only this helper, with the path in the failure; QFile closes and
// flushes when it goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

}  // namespace

void ShellRun::provideAllResources() const {
    for (const ProductRecord& product : allProducts()) {
        for (const ExampleDocument& example : product.examples) {
            // Each example resource holds its own name as its bytes, so a resource called X
            // contains exactly X.
            writeFile(resourceFolder() + QLatin1Char('/') + QString::fromUtf8(example.resource),
                      QByteArray(example.resource.data(),
                                 static_cast<qsizetype>(example.resource.size())));
        }
        // The help resource is "%PDF-1.4 " followed by its own name, so it passes the tests' check
        // that it starts with %PDF-.
        writeFile(resourceFolder() + QLatin1Char('/') + QString::fromUtf8(product.helpResource),
                  QByteArray("%PDF-1.4 ") +
                      QByteArray(product.helpResource.data(),
                                 static_cast<qsizetype>(product.helpResource.size())));
    }
}

void ShellRun::provideValidConfiguration() const {
    writeFile(configPath(), QByteArray::fromStdString(configurationFileBytes()));
}

void ShellRun::start(PlatformMode mode, bool firmwareMenu) {
    m_mode = mode;
    CommandLineOptions options;
    options.mode = mode;
    options.firmwareUpdateMenu = firmwareMenu;
    StartupEnvironment environment;
    environment.currentDirectory = programFolder().toStdString();
    environment.userDocumentsFolder = documentsFolder().toStdString();
    environment.loginName = "tester";
    environment.resourceFolder = resourceFolder();
    environment.freeSpace = freeSpace;
    ShellServices services;
    // These callbacks capture this, so the ShellRun must outlive its shell; the destructor resets
    // shell first for that reason.
    services.beep = [this] { ++beeps; };
    services.endProgram = [this] { ++programEnds; };
    services.openExternal = [this](const QUrl& url) { opened.push_back(url); };
    shell = std::make_unique<Shell>(options, midi, environment, services);
    shell->start();
}

void ShellRun::restart(PlatformMode mode) {
    // The old shell is destroyed before the new one is built, so two shells never exist together.
    shell.reset();
    start(mode);
}

QTimer* ShellRun::timer(const char* name) const {
    // Timers are searched only among the selection window's children.
    return selection().findChild<QTimer*>(QString::fromLatin1(name));
}

QWidget* ShellRun::child(const char* name) const {
    // The shell's windows are searched in the order of its list, and the first window with a child
    // of that name wins; null comes back if none has it.
    for (QWidget* window : shell->windows()) {
        if (auto* found = window->findChild<QWidget*>(QString::fromLatin1(name))) {
            return found;
        }
    }
    return nullptr;
}

void ShellRun::hurryInstallation() const {
    QTimer* install = timer("InstallTimer");
    ASSERT_NE(install, nullptr);
    ASSERT_TRUE(install->isActive());
    // The interval is checked to be 5000 ms, and restarting it at 0 lets it fire on the next pass
    // of the event loop.
    EXPECT_EQ(install->interval(), 5000);
    install->start(0);
}

void ShellRun::recordMainWindow(const char* displayName) {
    const ProductRecord* product = findProduct(displayName);
    ASSERT_NE(product, nullptr);
    // The factory entry is keyed by the product's main window name, so the shell builds a
    // RecordingMainWindow when that product opens.
    shell->windowFactory().registerMainWindow(
        product->mainWindow, [](Shell& s, const ProductRecord& p) -> ProductMainWindow* {
            return new RecordingMainWindow(s, p);
        });
}

RecordingMainWindow* ShellRun::openProduct(const char* displayName) {
    // The button is looked up by the display name, so this works only for products whose selection
    // button carries that name.
    auto* button = selection().findChild<QPushButton*>(QString::fromLatin1(displayName));
    EXPECT_NE(button, nullptr);
    if (button == nullptr) {
        return nullptr;
    }
    button->click();
    // This is a non-fatal check, so the cast below still runs; the result is null if no product
    // opened or its window is not a recording one.
    EXPECT_TRUE(eventually([this] { return shell->productOpen(); }));
    return dynamic_cast<RecordingMainWindow*>(shell->mainWindow());
}

void ShellRun::press(const char* buttonName) const {
    auto* button = messageBox().findChild<QPushButton*>(QString::fromLatin1(buttonName));
    ASSERT_NE(button, nullptr);
    // Only a visible button is pressed, so a box that never appeared fails here rather than being
    // clicked blindly.
    ASSERT_TRUE(button->isVisible()) << buttonName;
    button->click();
}

}  // namespace corlinth::gui::testing
