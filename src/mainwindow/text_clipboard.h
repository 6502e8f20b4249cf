// Where a copied date text goes, and where a pasted one comes from. The system clipboard is the
// real one; a clipboard that cannot be taken reports false and keeps what it held.
#pragma once

#include <QString>

namespace youbi {

class TextClipboard {
  public:
    virtual ~TextClipboard() = default;
    // Replaces everything on the clipboard with `text` as plain text. False when the
    // clipboard could not be taken; nothing has changed then.
    virtual bool SetText(const QString& text) = 0;
    // The plain text the clipboard holds; empty when it holds none.
    virtual QString Text() const = 0;
};

class SystemClipboard final : public TextClipboard {
  public:
    bool SetText(const QString& text) override;
    QString Text() const override;
};

}  // namespace youbi
