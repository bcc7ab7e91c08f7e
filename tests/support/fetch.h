#pragma once
// FETCHED(type, name): the current row's value of a data column, usable inside expressions.

#include <QTest>
#include <type_traits>

#define FETCHED(Type, name) \
  (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<std::remove_cv_t<Type>>())))
