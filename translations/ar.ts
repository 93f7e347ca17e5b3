<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>حول التطبيق</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>المساعدون</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>تم نسخ الرمز البرمجي إلى الحافظة</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>متابعة المحادثة</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>تم مسح سجلات المحادثة، يمكنك إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>سيتم حذف جميع الرسائل في القناة الحالية</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>سيتم حذف الموجّه والرسائل المرتبطة به</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>تعديل الموجّه</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>تفعيل TTS (تحويل النص إلى كلام)</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>اضغط على مفتاح Enter للإرسال</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>تفعيل وضع البث المباشر</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>تعذّر إرسال الرسالة</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>يُرجى إعداد مفتاح OpenAI API في الإعدادات</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>ذاكرة التخزين المؤقت المحلية</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>تم حذف الرسالة</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>لا توجد لغات متاحة</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>لا توجد لغات متاحة</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>مفتاح OpenAI API</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>عنوان URL لـ OpenAI</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>لم يتم تعيين مفتاح OpenAI API</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>أدخل ملف key.json الخاص بـ TIRMO</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>الموجّه %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>إعادة الصياغة</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>اختيار نموذج الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>تم حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>لغة تحويل الكلام إلى نص</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>يمكنك التبديل بين OpenAI وخدمة TIRMO.</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>قيمة درجة الحرارة (0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>خبير مراجعة الترجمة</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>لغة تحويل النص إلى كلام</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>اكتب رسالة</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>مهندس عالمي المستوى</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>أنت مساعد شخصي عالمي المستوى</translation>
    </message>
</context>
</TS>
