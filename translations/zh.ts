<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>关于应用</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>助手</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>代码已复制到剪贴板</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>内容</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>继续对话</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>对话记录已清除，您可以重新启动应用。</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>当前频道中的所有消息都将被删除</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>该提示词及相关消息将被删除</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>编辑提示词</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>启用 TTS（文本转语音）</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>按 Enter 键发送</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>启用流式模式</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>消息发送失败</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>请在设置中配置 OpenAI API 密钥</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>本地缓存</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>消息已删除</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>没有可用的语言</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>没有可用的语言</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>确定</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>OpenAI API 密钥</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>OpenAI 地址</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>未设置 OpenAI API 密钥</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>粘贴您的 TIRMO key.json</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>提示词 %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>改写</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>重试</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>选择 AI 模型</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>设置已保存</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>分享</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>语音转文字语言</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>您可以在 OpenAI 和 TIRMO 服务之间切换。</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>温度值（0-1.0）</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>翻译审校专家</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>文字转语音语言</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>输入消息</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>世界级工程师</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>你是世界级的私人助理</translation>
    </message>
    <message>
        <source>Please wait until the current reply is complete</source>
        <comment>reply_in_progress</comment>
        <translation>请等待当前回复完成</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <comment>clipboard_copy_failed</comment>
        <translation>无法复制到剪贴板</translation>
    </message>
    <message>
        <source>No system keyring is available. API keys you enter work normally but are kept only until Zelvo closes; they are never written to disk unprotected.</source>
        <comment>keyring_unavailable_notice</comment>
        <translation>系统密钥环不可用。您输入的 API 密钥可正常使用，但仅保留到 Zelvo 关闭为止；它们绝不会以未受保护的形式写入磁盘。</translation>
    </message>
    <message>
        <source>The saved assistants could not be read, so they are not shown. They have been left unchanged.</source>
        <comment>prompt_list_unreadable</comment>
        <translation>无法读取已保存的助手，因此未显示。它们保持不变。</translation>
    </message>
    <message>
        <source>The preferences store is not available: settings cannot be read or saved.</source>
        <comment>preferences_store_unavailable</comment>
        <translation>偏好设置存储不可用：无法读取或保存设置。</translation>
    </message>
    <message>
        <source>These stored settings hold a value of the wrong type and show their defaults until you save: %1</source>
        <comment>settings_wrong_type</comment>
        <translation>以下已存储的设置值类型错误，在保存之前显示默认值：%1</translation>
    </message>
    <message>
        <source>Not a number: use digits with a decimal point, for example 0.7</source>
        <comment>temperature_not_a_number</comment>
        <translation>不是数字：请使用带小数点的数字，例如 0.7</translation>
    </message>
    <message>
        <source>Unable to get temporary directory</source>
        <comment>temporary_directory_unavailable</comment>
        <translation>无法获取临时目录</translation>
    </message>
    <message>
        <source>The temporary files were not deleted: %1 is not the application's own directory</source>
        <comment>temporary_directory_not_own</comment>
        <translation>未删除临时文件：%1 不是本应用自己的目录</translation>
    </message>
    <message>
        <source>Unable to delete the temporary files</source>
        <comment>temporary_files_not_deleted</comment>
        <translation>无法删除临时文件</translation>
    </message>
    <message>
        <source>The change log is not available.</source>
        <comment>changelog_unavailable</comment>
        <translation>更新日志不可用。</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>back</comment>
        <translation>返回</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about_application_name</comment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Licenses</source>
        <comment>licenses</comment>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <comment>share_send_by_email</comment>
        <translation>通过电子邮件发送</translation>
    </message>
    <message>
        <source>Save as…</source>
        <comment>share_save_as</comment>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>No e-mail program is set up</source>
        <comment>no_email_program</comment>
        <translation>未设置电子邮件程序</translation>
    </message>
    <message>
        <source>No file dialog is available</source>
        <comment>no_file_dialog</comment>
        <translation>没有可用的文件对话框</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>file_saved</comment>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <comment>text_files_filter</comment>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>all_files_filter</comment>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Only local files can be written</source>
        <comment>only_local_files</comment>
        <translation>只能写入本地文件</translation>
    </message>
    <message>
        <source>The speech model could not be loaded</source>
        <comment>speech_model_not_loaded</comment>
        <translation>无法加载语音模型</translation>
    </message>
    <message>
        <source>Speech recognition could not start</source>
        <comment>speech_recognition_not_started</comment>
        <translation>无法启动语音识别</translation>
    </message>
    <message>
        <source>Speech recognition failed</source>
        <comment>speech_recognition_failed</comment>
        <translation>语音识别失败</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <comment>no_microphone</comment>
        <translation>未找到麦克风</translation>
    </message>
    <message>
        <source>The microphone offers no usable audio format</source>
        <comment>microphone_no_usable_format</comment>
        <translation>麦克风没有可用的音频格式</translation>
    </message>
    <message>
        <source>The microphone could not be opened</source>
        <comment>microphone_not_opened</comment>
        <translation>无法打开麦克风</translation>
    </message>
    <message>
        <source>The microphone stopped delivering audio</source>
        <comment>microphone_stopped</comment>
        <translation>麦克风已停止传送音频</translation>
    </message>
    <message>
        <source>No speech recognition model is installed</source>
        <comment>no_speech_model_installed</comment>
        <translation>未安装语音识别模型</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>send_message</comment>
        <translation>发送消息</translation>
    </message>
    <message>
        <source>Dictate a message</source>
        <comment>voice_input</comment>
        <translation>语音输入消息</translation>
    </message>
    <message>
        <source>New prompt</source>
        <comment>new_prompt</comment>
        <translation>新建提示词</translation>
    </message>
    <message>
        <source>Reset all settings? This deletes your settings and the API key and TIRMO key kept in the keyring, then closes Zelvo. Your prompts and conversations stay.</source>
        <comment>reset_settings_confirmation</comment>
        <translation>要重置所有设置吗？这会删除你的设置以及密钥环中保存的 API 密钥和 TIRMO 密钥，然后关闭 Zelvo。你的提示词和对话会保留。</translation>
    </message>
    <message>
        <source>Requests go to %1</source>
        <comment>requests_go_to</comment>
        <translation>请求将发送到 %1</translation>
    </message>
    <message>
        <source>Not a web address: use the server's address, e.g. http://localhost:8080 or https://api.example.com/v1</source>
        <comment>base_url_not_web_address</comment>
        <translation>不是网址：请填写服务器地址，例如 http://localhost:8080 或 https://api.example.com/v1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <comment>cli_usage</comment>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>A desktop chat client for large language models.</source>
        <comment>cli_description</comment>
        <translation>面向大语言模型的桌面聊天客户端。</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>cli_options_heading</comment>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <comment>cli_help_option</comment>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <comment>cli_version_option</comment>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform &lt;name&gt;, are passed on to Qt.</source>
        <comment>cli_qt_options</comment>
        <translation>Qt 的标准选项（如 -platform &lt;名称&gt;）会传递给 Qt。</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <comment>cli_unknown_option</comment>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <comment>cli_unexpected_argument</comment>
        <translation>意外的参数：%1</translation>
    </message>
    <message>
        <source>The option %1 needs a value</source>
        <comment>cli_missing_value</comment>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the list of options.</source>
        <comment>cli_try_help</comment>
        <translation>运行“%1 --help”查看选项列表。</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <comment>keyboard_shortcuts</comment>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Go to the message field</source>
        <comment>shortcut_focus_input</comment>
        <translation>转到消息输入框</translation>
    </message>
    <message>
        <source>Previous prompt</source>
        <comment>shortcut_previous_prompt</comment>
        <translation>上一个提示词</translation>
    </message>
    <message>
        <source>Next prompt</source>
        <comment>shortcut_next_prompt</comment>
        <translation>下一个提示词</translation>
    </message>
    <message>
        <source>Copy the last reply</source>
        <comment>shortcut_copy_last_reply</comment>
        <translation>复制最后一条回复</translation>
    </message>
    <message>
        <source>New line in the message</source>
        <comment>shortcut_new_line</comment>
        <translation>在消息中换行</translation>
    </message>
    <message>
        <source>Close the dialog, sheet or page; stop a pending reply</source>
        <comment>shortcut_close</comment>
        <translation>关闭对话框、面板或页面；停止正在接收的回复</translation>
    </message>
    <message>
        <source>Actions of the selected prompt or message</source>
        <comment>shortcut_actions</comment>
        <translation>所选提示词或消息的操作</translation>
    </message>
    <message>
        <source>Stop the reply</source>
        <comment>stop_reply</comment>
        <translation>停止回复</translation>
    </message>
    <message>
        <source>The reply was cut at its size limit</source>
        <comment>reply_cut_at_limit</comment>
        <translation>回复已在大小上限处截断</translation>
    </message>
    <message>
        <source>The preferences file cannot be opened, so nothing you change could be saved. Zelvo will not start until it can be opened, and has left the file unchanged.</source>
        <comment>preferences_file_unusable</comment>
        <translation>无法打开偏好设置文件，因此任何更改都无法保存。在能够打开该文件之前，Zelvo 不会启动；文件未作任何改动。</translation>
    </message>
    <message>
        <source>File: %1</source>
        <comment>preferences_file_path</comment>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <comment>preferences_file_reason</comment>
        <translation>错误原因：%1</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>preferences_file_quit</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Changes can't be saved: %1</source>
        <comment>changes_not_saved</comment>
        <translation>无法保存更改：%1</translation>
    </message>
    <message>
        <source>Refresh models</source>
        <comment>refresh_models</comment>
        <translation>刷新模型</translation>
    </message>
    <message>
        <source>Could not get the server's models: %1</source>
        <comment>server_models_failed</comment>
        <translation>无法获取服务器的模型：%1</translation>
    </message>
    <message>
        <source>Local server</source>
        <comment>local_server</comment>
        <translation>本地服务器</translation>
    </message>
    <message>
        <source>No model server found on this computer (127.0.0.1)</source>
        <comment>local_server_none</comment>
        <translation>在本机 (127.0.0.1) 上未找到模型服务器</translation>
    </message>
    <message>
        <source>%1 (%2 models)</source>
        <comment>local_server_entry</comment>
        <translation>%1（%2 个模型）</translation>
    </message>
    <message>
        <source>Search messages</source>
        <comment>search_messages</comment>
        <translation>搜索消息</translation>
    </message>
    <message>
        <source>No messages found</source>
        <comment>search_no_results</comment>
        <translation>未找到消息</translation>
    </message>
    <message>
        <source>Export conversation</source>
        <comment>export_conversation</comment>
        <translation>导出对话</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <comment>export_markdown</comment>
        <translation>另存为 Markdown</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <comment>export_json</comment>
        <translation>另存为 JSON</translation>
    </message>
    <message>
        <source>Copy conversation</source>
        <comment>copy_conversation</comment>
        <translation>复制对话</translation>
    </message>
    <message>
        <source>Conversation copied</source>
        <comment>conversation_copied</comment>
        <translation>已复制对话</translation>
    </message>
    <message>
        <source>User</source>
        <comment>export_role_user</comment>
        <translation>用户</translation>
    </message>
    <message>
        <source>Assistant</source>
        <comment>export_role_assistant</comment>
        <translation>助手</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>export_thinking</comment>
        <translation>思考</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>chat_model</comment>
        <translation>模型</translation>
    </message>
    <message>
        <source>Jump to the latest message</source>
        <comment>jump_to_latest</comment>
        <translation>跳到最新消息</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>thinking</comment>
        <translation>思考</translation>
    </message>
    <message>
        <source>Thinking… %1 s</source>
        <comment>thinking_for_seconds</comment>
        <translation>正在思考… %1 秒</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <comment>regenerate</comment>
        <translation>重新生成</translation>
    </message>
    <message>
        <source>Regenerate the last reply</source>
        <comment>shortcut_regenerate</comment>
        <translation>重新生成最后一条回复</translation>
    </message>
    <message>
        <source>Edit and resend</source>
        <comment>edit_and_resend</comment>
        <translation>编辑并重新发送</translation>
    </message>
    <message>
        <source>Editing a sent message</source>
        <comment>editing_message</comment>
        <translation>正在编辑已发送的消息</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <comment>cancel_editing</comment>
        <translation>取消编辑</translation>
    </message>
    <message>
        <source>Replace this message?</source>
        <comment>replace_message_title</comment>
        <translation>替换这条消息？</translation>
    </message>
    <message>
        <source>Sending replaces this message and removes the later messages of the conversation. Messages removed: %1</source>
        <comment>replace_message_confirmation</comment>
        <translation>发送后将替换这条消息，并删除对话中此后的消息。删除的消息数：%1</translation>
    </message>
    <message>
        <source>Replace and send</source>
        <comment>replace_and_send</comment>
        <translation>替换并发送</translation>
    </message>
    <message>
        <source>The conversation could not be saved: %1</source>
        <comment>export_failed</comment>
        <translation>无法保存对话：%1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance</comment>
        <translation>外观</translation>
    </message>
    <message>
        <source>As the system</source>
        <comment>appearance_system</comment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance_light</comment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance_dark</comment>
        <translation>深色</translation>
    </message>
</context>
</TS>
