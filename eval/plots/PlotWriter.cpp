/*
 * Writes drawn plots to disk. preparePlotFolder makes the folder when needed and checks that it
 * can be written. writePlots then replaces each file in turn through QtTextFiles. It stops at the
 * first failure and reports which paths were already written.
 */
#include "eval/plots/PlotWriter.h"

#include "platform/QtTextFiles.h"

#include <QDir>
#include <QFileInfo>

namespace quillet::eval {

Result<void> preparePlotFolder(const std::string& folder) {
    const QString path = QString::fromStdString(folder);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(path))
        return Result<void>::failure(folder + ": the folder cannot be made");
    if (!QFileInfo(path).isWritable())
        return Result<void>::failure(folder + ": the folder cannot be written");
    return {};
}

Result<std::vector<std::string>> writePlots(const std::string& folder, const std::vector<PlotFile>& plots) {
    std::vector<std::string> written;
    QtTextFiles files;
    for (const PlotFile& plot : plots) {
        const std::string path =
            QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(plot.name)).toStdString();
        const Result<void> result = files.replace(path, plot.bytes);
        if (!result) {
            std::string wasWritten;
            // Lists the earlier paths, separated by commas, so the message says which files now
            // hold new plots.
            for (const std::string& earlier : written)
                wasWritten += (wasWritten.empty() ? "" : ", ") + earlier;
            return Result<std::vector<std::string>>::failure(
                path + ": cannot be written: " + result.reason() +
                (written.empty() ? "; no plot was written" : "; written before it: " + wasWritten));
        }
        written.push_back(path);
    }
    return written;
}

} // namespace quillet::eval
