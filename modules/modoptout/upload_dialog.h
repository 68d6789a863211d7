#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kovra::optout {

/// What the user asked to follow a successful upload; only the hand-in form offers it.
struct AfterUpload
{
    bool handIn = false;
    bool print = false;
};

/// Uploads JPEG files as the pictures of application `key`: the scanned form first, then the further
/// materials. With a `heading` the dialog only uploads; without one it is the hand-in's first step and
/// offers the steps that follow. Nothing when the pictures were not stored.
std::optional<AfterUpload> uploadPictures(QWidget* owner, const QString& key, const QString& heading);

} // namespace kovra::optout
