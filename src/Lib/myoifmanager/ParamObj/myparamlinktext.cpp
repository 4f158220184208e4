#include "ParamObj/myparamlinktext.h"

MyParamLinkText::MyParamLinkText()
{
    setParamType(PcParamLinkText);
    setParamTypeOv2(kTextTable);
}

MyParamLinkText::MyParamLinkText(const MyParamLinkText &other) : QBaseParam(other), m_textItem(other.m_textItem)
{
    setParamType(PcParamLinkText);
    setParamTypeOv2(kTextTable);
}

MyParamLinkText &MyParamLinkText::operator=(const MyParamLinkText &other)
{
    if (this == &other)
        return *this;
    QBaseParam::operator=(other);
    m_textItem = other.m_textItem;
    return *this;
}

// The shared pointer lets the item go; the last holder frees it.
MyParamLinkText::~MyParamLinkText() = default;

void MyParamLinkText::setTextItem(const QExplicitlySharedDataPointer<MyTextItem> &item)
{
    if (m_textItem == item)
        return;
    m_textItem = item;
}

QString MyParamLinkText::getText() const
{
    return m_textItem ? m_textItem->getText() : QString();
}
