#include "platform/QtProcessRunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QStringList>


namespace korva {

namespace {

// Swallows close requests while a child runs: the environment may not go away under it.
class CloseGuard : public QObject {
public:
    CloseGuard() { QCoreApplication::instance()->installEventFilter(this); }
    ~CloseGuard() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

ProcessOutcome QtProcessRunner::RunAndWait(const ProcessRequest& request) {
    ProcessOutcome outcome;
    QProcess process;
    QStringList arguments;
    for (const std::string& a : request.arguments) arguments << QString::fromStdString(a);
    process.setProgram(QString::fromStdString(request.program));
    process.setArguments(arguments);
    if (!request.workingDirectory.empty()) process.setWorkingDirectory(QString::fromStdString(request.workingDirectory));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) {
        outcome.console = process.errorString().toStdString();
        return outcome;
    }
    outcome.started = true;
    {
        CloseGuard guard;
        while (!process.waitForFinished(50)) {
            if (process.state() == QProcess::NotRunning) break;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    outcome.console = process.readAll().toStdString();
    if (process.exitStatus() != QProcess::NormalExit) return outcome;
    // Exit codes reach the parent as 0-255 here; a program that ended with a negative code
    // (exit(-1)) is read back as that negative code.
    const int code = process.exitCode();
    outcome.exitCode = code > 127 && code < 256 ? code - 256 : code;
    return outcome;
}

}  // namespace korva
