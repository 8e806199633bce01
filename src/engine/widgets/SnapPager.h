#pragma once

#include "engine/widgets/ScrollView.h"

#include <QPropertyAnimation>

namespace engine {

/// A horizontal row of pages, each as wide as the pager, that settles on one page after a drag. The view draws
/// the dots from `pageCount` and `currentPage`.
class SnapPager : public engine::ScrollView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ PageCount NOTIFY pageCountChanged)

public:
    explicit SnapPager(QQuickItem* parent = nullptr);

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const;
    Q_INVOKABLE void GoToPage(int page, bool animated = true);

    Event<int> onPageChanged;

Q_SIGNALS:
    void currentPageChanged();
    void pageCountChanged();

private:
    void Settle();

    QPropertyAnimation m_glide{this, "contentX"};
    int m_currentPage = 0;
};

} // namespace engine
