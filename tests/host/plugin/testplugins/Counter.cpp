/*
 * Keeps one count per linked copy and gives its address.
 */
#include "testplugins/Counter.h"

namespace {
int count = 0;
}

int CounterIncrement() {
  return ++count;
}

const void* CounterAddress() {
  return &count;
}
