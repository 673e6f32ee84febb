/*
 * Sends each file dialog through ask. If an answer is queued, ask records the request and returns
 * that answer instead of opening a window; otherwise it runs a modal QFileDialog set up from the
 * request. The queued answers and the recorded requests live in two function-local statics that
 * every call shares, and clearQueuedAnswers empties both.
 */
#include "gui/document/FileDialogs.h"

#include <QFileDialog>

namespace corlinth::gui {
namespace {

std::deque<FileDialogs::Answerer>& queued() {
    static std::deque<FileDialogs::Answerer> answers;
    return answers;
}

std::deque<FileDialogRequest>& asked() {
    static std::deque<FileDialogRequest> requests;
    return requests;
}

}  // namespace

// Keeps only the even-indexed fields of the pipe-separated string as Qt name filters and drops the
// pattern after each one. For example, "Text (*.txt)|*.txt|All (*.*)|*.*" gives two filters; a
// trailing unpaired field and empty descriptions are skipped.
QStringList FileDialogs::qtFilters(const QString& programFilter) {
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty()) {
            filters << parts[i];
        }
    }
    return filters;
}

std::optional<QString> FileDialogs::ask(QWidget* parent, const FileDialogRequest& request) {
    // Requests are recorded only when an answer is queued, so askedRequests stays empty while real
    // dialogs run; answers are used oldest first.
    if (!queued().empty()) {
        asked().push_back(request);
        const Answerer answer = std::move(queued().front());
        queued().pop_front();
        return answer(parent);
    }
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setNameFilters(qtFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    if (request.kind == FileDialogRequest::Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeOverwrite);
        if (!request.proposedName.isEmpty()) {
            dialog.selectFile(request.proposedName);
        }
    }
    // A dialog accepted with no file selected counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

void FileDialogs::queueAnswer(std::optional<QString> path) {
    queued().push_back([path = std::move(path)](QWidget*) { return path; });
}

void FileDialogs::queueAnswer(Answerer answer) {
    queued().push_back(std::move(answer));
}

bool FileDialogs::hasQueuedAnswers() {
    return !queued().empty();
}

void FileDialogs::clearQueuedAnswers() {
    queued().clear();
    asked().clear();
}

const std::deque<FileDialogRequest>& FileDialogs::askedRequests() {
    return asked();
}

}  // namespace corlinth::gui
