#pragma once
// Objects the application owns, one of each name, made when first asked for and gone with it.
#include <QCoreApplication>
#include <QString>

namespace vh::qt {

// The child of the application named name, made by make(application) when there is none yet.
template <class T, class Make>
T& application_object(const QString& name, Make make) {
  QCoreApplication& application = *QCoreApplication::instance();
  if (auto* found = application.findChild<T*>(name, Qt::FindDirectChildrenOnly)) return *found;
  T* made = make(application);
  made->setObjectName(name);
  return *made;
}

}  // namespace vh::qt
