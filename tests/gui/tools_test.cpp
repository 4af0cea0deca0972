#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "chrome/Tools.h"

namespace {

using platform::Element;

Element box() { return Element(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0)); }
Element leaf() { return Element(gtk_label_new(nullptr)); }
// The box takes ownership of the child.
void append(Element box, Element child) { gtk_box_append(GTK_BOX(box.widget()), child.widget()); }

TEST(ToolsTest, GetChildrenListsParentsBeforeTheirChildrenSiblingsInOrder) {
  const Element root = box();
  g_object_ref_sink(root.widget());
  EXPECT_TRUE(Velunar::Tools::GetChildren(root).empty());

  const Element a = box();
  const Element a1 = leaf(), a2 = leaf(), b = leaf();
  const Element c = box();
  const Element c1 = box();
  const Element c1x = leaf();
  append(a, a1);
  append(a, a2);
  append(c1, c1x);
  append(c, c1);
  append(root, a);
  append(root, b);
  append(root, c);

  const std::vector<Element> expected{a, a1, a2, b, c, c1, c1x};
  EXPECT_TRUE(Velunar::Tools::GetChildren(root) == expected);
  EXPECT_TRUE(Velunar::Tools::GetChildren(c) == (std::vector<Element>{c1, c1x}));
  EXPECT_TRUE(Velunar::Tools::GetChildren(a2).empty());
  g_object_unref(root.widget());
}

}  // namespace
