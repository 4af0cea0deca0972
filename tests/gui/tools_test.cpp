/*
 * Checks the flattening of an element tree: a hand-built tree of panels and text leaves goes
 * through Tools::GetChildren and the returned list is compared element by element.
 */
#include <gtest/gtest.h>

#include "chrome/Tools.h"
#include "platform/StackPanel.h"
#include "platform/TextBlock.h"

namespace {

using platform::Element;
using platform::StackPanel;

platform::TextBlock leaf() { return platform::TextBlock::create(); }

TEST(ToolsTest, GetChildrenListsParentsBeforeTheirChildrenSiblingsInOrder) {
  StackPanel root = StackPanel::create();
  EXPECT_TRUE(Velunar::Tools::GetChildren(root).empty());

  StackPanel a = StackPanel::create();
  const Element a1 = leaf(), a2 = leaf(), b = leaf();
  StackPanel c = StackPanel::create();
  StackPanel c1 = StackPanel::create();
  const Element c1x = leaf();
  a.append(a1);
  a.append(a2);
  c1.append(c1x);
  c.append(c1);
  root.append(a);
  root.append(b);
  root.append(c);

  // Depth first, without the root itself: c1x comes last because c and c1 are each listed before
  // what they hold.
  const std::vector<Element> expected{a, a1, a2, b, c, c1, c1x};
  EXPECT_TRUE(Velunar::Tools::GetChildren(root) == expected);
  EXPECT_TRUE(Velunar::Tools::GetChildren(c) == (std::vector<Element>{c1, c1x}));
  EXPECT_TRUE(Velunar::Tools::GetChildren(a2).empty());
}

}  // namespace
