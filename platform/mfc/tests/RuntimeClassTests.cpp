/*
 * Checks what the DYNAMIC, DYNCREATE and SERIAL macros give a class at run time. Three small
 * classes take one macro pair apiece, and the tests ask their CRuntimeClass objects about base
 * classes, creation, serializability and lookup by name. SERIAL includes what DYNCREATE gives, and
 * DYNCREATE what DYNAMIC gives.
 */
#include <afx.h>
#include <gtest/gtest.h>

class RuntimeShape : public CObject {
  DECLARE_DYNAMIC(RuntimeShape)
};
IMPLEMENT_DYNAMIC(RuntimeShape, CObject)

class RuntimeCircle : public RuntimeShape {
  DECLARE_DYNCREATE(RuntimeCircle)
};
IMPLEMENT_DYNCREATE(RuntimeCircle, RuntimeShape)

class RuntimeSquare : public RuntimeShape {
  DECLARE_SERIAL(RuntimeSquare)
};
IMPLEMENT_SERIAL(RuntimeSquare, RuntimeShape, 4)

namespace {

TEST(RuntimeClass, DerivationAndKinds) {
  RuntimeCircle circle;
  EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(RuntimeCircle)));
  EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(RuntimeShape)));
  EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(RuntimeSquare)));
  EXPECT_TRUE(RUNTIME_CLASS(RuntimeSquare)->IsDerivedFrom(RUNTIME_CLASS(RuntimeShape)));
  EXPECT_FALSE(RUNTIME_CLASS(RuntimeShape)->IsDerivedFrom(RUNTIME_CLASS(RuntimeSquare)));
  EXPECT_STREQ(circle.GetRuntimeClass()->m_lpszClassName, "RuntimeCircle");
  // The schema number is the third argument of IMPLEMENT_SERIAL.
  EXPECT_EQ(RUNTIME_CLASS(RuntimeSquare)->m_wSchema, 4u);
  EXPECT_EQ(RUNTIME_CLASS(RuntimeShape)->m_nObjectSize, static_cast<int>(sizeof(RuntimeShape)));
}

TEST(RuntimeClass, CreationAndSerializability) {
  EXPECT_EQ(RUNTIME_CLASS(RuntimeShape)->CreateObject(), nullptr) << "dynamic only: no factory";
  // CreateObject hands over a heap object, so the test deletes it.
  CObject* circle = RUNTIME_CLASS(RuntimeCircle)->CreateObject();
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->IsKindOf(RUNTIME_CLASS(RuntimeCircle)));
  EXPECT_FALSE(circle->IsSerializable());
  delete circle;
  RuntimeSquare square;
  EXPECT_TRUE(square.IsSerializable());
}

// IMPLEMENT_SERIAL enters its class in the list FromName searches; the other two macros do not, so
// RuntimeCircle can be created through RUNTIME_CLASS but not by name.
TEST(RuntimeClass, LookupByNameFindsSerializableClassesOnly) {
  EXPECT_EQ(CRuntimeClass::FromName("RuntimeSquare"), RUNTIME_CLASS(RuntimeSquare));
  EXPECT_EQ(CRuntimeClass::FromName(L"RuntimeSquare"), RUNTIME_CLASS(RuntimeSquare));
  EXPECT_EQ(CRuntimeClass::FromName("RuntimeCircle"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("RuntimeShape"), nullptr);
  // The ß stands in place of the S; the wide lookup must not accept it as a near match.
  EXPECT_EQ(CRuntimeClass::FromName(L"Runtime\u00DFquare"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName(L""), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CObList"), CRuntimeClass::FromName(L"CObList")) << "library classes register too";
  EXPECT_NE(CRuntimeClass::FromName("CObList"), nullptr);
  CObject* square = CRuntimeClass::CreateObject("RuntimeSquare");
  ASSERT_NE(square, nullptr);
  EXPECT_TRUE(square->IsKindOf(RUNTIME_CLASS(RuntimeSquare)));
  delete square;
  EXPECT_EQ(CRuntimeClass::CreateObject("RuntimeCircle"), nullptr);
}

}  // namespace
