// Where a copied date text goes, and where a pasted one comes from. The system clipboard is the
// real one; a clipboard that cannot be taken reports false and keeps what it held.
#pragma once

#include <QString>
#include <functional>

namespace youbi {

class TextClipboard {
  public:
    virtual ~TextClipboard() = default;
    // Replaces everything on the clipboard with `text` as plain text. False when the
    // clipboard could not be taken; nothing has changed then.
    virtual bool SetText(const QString& text) = 0;
    // The plain text the clipboard holds; empty when it holds none.
    virtual QString Text() const = 0;
    // Runs `taken` once no text of this program is on the clipboard any more: at once for a
    // clipboard that keeps its text by itself.
    virtual void WhenTaken(std::function<void()> taken) { taken(); }
};

class SystemClipboard final : public TextClipboard {
  public:
    bool SetText(const QString& text) override;
    QString Text() const override;
    // On X11 the copied text lives in this program until another one takes the clipboard;
    // a clipboard manager, where there is one, takes it when the program ends.
    void WhenTaken(std::function<void()> taken) override;
};

}  // namespace youbi
