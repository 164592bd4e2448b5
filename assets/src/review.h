// Review sheets: the finished JPEGs laid over the background where the window shows them, enlarged.
#pragma once

#include <QString>

namespace review {

// Reads the pictures from assetsDir and writes PNG sheets into reviewDir; false and a message on failure.
[[nodiscard]] bool Compose(const QString& assetsDir, const QString& reviewDir, QString* error);

}  // namespace review
