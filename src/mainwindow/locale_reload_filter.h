// Reloads the date layer's locale tables when the application hears that the system's
// settings changed. The reload renders nothing by itself: the texts follow at their next
// rendering.
#pragma once

#include <QObject>
#include <functional>

namespace youbi {

class LocaleReloadFilter final : public QObject {
    Q_OBJECT
  public:
    // `reload` is LoadDateLocale in the program.
    explicit LocaleReloadFilter(std::function<void()> reload, QObject* parent = nullptr);

    // Watches the application object for its locale-change notices.
    void InstallOn(QObject* application);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> reload_;
    QObject* application_ = nullptr;
};

}  // namespace youbi
