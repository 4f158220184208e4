<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BxFormBase</name>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliSlaveLists</name>
    <message>
        <source>the place of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Db3FileChecker</name>
    <message>
        <source>The images database &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not an images database that can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbDirsSynchronizer</name>
    <message>
        <source>The directory &apos;%1&apos; of the images database is missing and cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory &apos;%1&apos; of the system images is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DmxChannelsModel</name>
    <message>
        <source>Chan. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DmxChannelsModelDelegate</name>
    <message>
        <source>Red channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DmxDialog</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflowing max address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t use the base address &apos;%1&apos; with that number of channels (%2). The resulting end address (%3) is higher than the maximum authorized value (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlapping addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t use these addresses because there is an address conflict with the output named &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DmxTestDialog</name>
    <message>
        <source>DMX test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking module connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t discover the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading module values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read module values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying module values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy module values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving channel values from module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve channel values from module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending channel values to module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send channel values to module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module values copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slave does not seem to be configured in the module. Please, send the OIF file first to the master to be able to test this DMX slave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration in the module is different from the one you want to use for the test. Click on &apos;%1&apos; to synchronize the module with the new configuration.%2 After this operation you will still need to transfer the application to the master.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel values from module found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel values sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DryInputRows</name>
    <message>
        <source>Long push selection is forced due to a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert button status. Usefull for normally closed (NC) pushbuttons and detectors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElecMeterFrames</name>
    <message>
        <source>Sending to the module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to reset counters ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meter did not answer the reset request: its counters may not have been reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counters were not reset: the meter did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counters were not reset: the request could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reset request&apos;s acknowledgement may repeat an earlier frame&apos;s and the counters could not be read back: whether they were reset is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counters were not reset: the meter reads %1 since %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reset request&apos;s acknowledgement may repeat an earlier frame&apos;s and the meter reads %1 since %2: whether its counters were reset is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvSensorForm</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Io.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EthScreenExchange</name>
    <message>
        <source>Apply now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were not applied: %1 (step %2 of 2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageOnOffDialog</name>
    <message>
        <source>Image selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official</source>
        <comment>Means &quot;Official images&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <comment>Means &quot;Imported images&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImgFileDialog</name>
    <message>
        <source>Select one or more images to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImgImporterDialog</name>
    <message>
        <source>Add picture to the OHOVIZ0x library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a new image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image can not be removed while an application (OIF file) is opened !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image name not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image name cannot be empty. Please, choose one before submitting the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicated image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some images in your list are present at least twice. Please remove them before submitting the changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImgListModel</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImgListModelItem</name>
    <message>
        <source>Pending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImgPictureReader</name>
    <message>
        <source>The picture holds a part of %1 bytes: no picture the program takes has one so large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels: no screen or module shows more than %3x%3 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels of %3 bits: it needs more memory than a picture of %4x%4 pixels, the largest the program takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no readable picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is an SVG document of more than %1 bytes: no picture the program takes is so long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is an SVG document of more than %1 elements: no picture the program takes has so many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels stored so that decoding it needs %3 MiB: more than a picture of %4x%4 pixels, the largest the program takes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kew08_form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverts state of the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push selection is forced due to a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert button status. Usefull for normally closed (NC) pushbuttons and detectors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyRows</name>
    <message>
        <source>Long push selection is forced due to a link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VNC session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read application from the Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write application to the Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control/command modules directly from this software (aka PC active mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set regional preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore/Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi OHUV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webradio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update and Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add picture to the OHOVIZ0x library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modules control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for Ethernet modules on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse all nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand all nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand useful nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset size of panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save size of panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show serial number in hexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show locale address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is for debug purpose only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight triggered inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude movement detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow link creation in pc active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag triggered inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset tag on triggered inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear tags on all triggered inputs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use PC active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenerate image DB</source>
        <comment>DB means Database</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All modifications in your application are not saved. Do you want to save oif file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files has been exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change log %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation can only be done on a new/empty OIF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database of images will be completely rebuild. If some images used in some applications (OIF files) are no more available, they will be replaced by a default image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only use this function if you not what you are doing and/or after contacting the support of Orvanta !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function not yet available !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prismo line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarzel line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodoziz line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuzodu line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pure line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vur line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For dry contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset tags on all triggered inputs ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All modifications in your application are not saved yet. Do you want to save oif file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove this module from your application ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: conversion of oif file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info log file saved in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please check your configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported OHUV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 with serial number %2 is not supported by this version of %3.%4Please contact Orvanta support at %5.%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected. Click to disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected. Click to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n ports are available. Select the one you want to connect to in the list of the toolbar (currently highlighted in %1orange%2) and then click on the connect button (currently highlighted in %3green%2).</source>
        <translation>
            <numerusform>%n port is available. Select it in the list of the toolbar (currently highlighted in %1orange%2) and then click on the connect button (currently highlighted in %3green%2).</numerusform>
            <numerusform>%n ports are available. Select the one you want to connect to in the list of the toolbar (currently highlighted in %1orange%2) and then click on the connect button (currently highlighted in %3green%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>No port has been found. Be sure that this computer is connected to the same network (LAN) than OHUV module (OHUV02, OHUV04, ...). Then click on the refresh button (currently highlighted in %1orange%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application opened. Please open or read an application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty application. Unable to set PC active mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PC active mode can not enabled when not connected to a Master.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC active mode may not work properly because the O.S. of Master is too old. Please update O.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC active mode can be toggled using the PC active button in the toolbar and then click on the PC Active button (currently highlighted in %1green%2).%3%3When PC active is enabled :%3- To toggle an output or to execute links related to an input, hold CTRL key (CMD on Mac OS) while clicking on the input/output.%3- Double-click to show properties of an element is disabled%3- Multiple selection is disabled.%3- Drag-and-drop is disabled. It is not possible to create link.%3- Long and short clicks have different behaviour depending the clicked element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not connected to the Master. Please click on the connect button (currently highlighted in %1green%2) to be able to use PC active mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application has been modified and it needs to be saved before being written to the Master. %1%1Do you want to continue ?</source>
        <extracomment>%1 will be replaced by formatting tags</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to write application to the Master ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OIF file has been altered by scan. It must be saved and reloaded to apply modifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OIF file has been altered by updater. It must be saved. Please send the application to the Master to finalize the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong when saving OIF file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to try to save the application again ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to erase application in the Master ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember credentials for this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked and %1 is disconnected from OHUV, username and password that youhave entered will be used for the authentication the next time you try toconnect to OHUV. %1 will forget them if it is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh port list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a custom port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu not available when disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not explicitly setup Orvanta cloud !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This variable can not be used for links. It is just used as feedback in PC active mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can assign a serial number here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This serial already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A master must be added before adding a module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used in a follower!
Please delete follower first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used in links!
Please delete link first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Impossible</source>
        <extracomment>%1 will be replaced by the name of an IO; %2 by what names it, one a line
----------
%1 will be replaced by the name of an atmosphere; %2 by its scenes, one a line
----------
%1 will be replaced by the name of a received text; %2 by what names it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in on-change event with output %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already has an on-change event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output %1 in the group %2 already has an on-change event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output %1 in the ambiance %2 already has a on-change event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 follows %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module must be converted to %1 ! Please go to &apos;%2&apos; dialog to perform update.</source>
        <comment>%1 will be replaced by &apos;OJYW02&apos;; %2 will be replaced by the name of the dialog (&apos;Update and Diagnosis&apos;).</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group contains a mix of %1 and %2 outputs which is not allowed ! Please, edit this group and remove either %1 outputs either %2 outputs.</source>
        <comment>%1 will be replaced by &apos;OKYB01&apos;; %2 will be replaced &apos;OKYB02&apos;.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some temperatures are not correctly set in profiles !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to convert the follower group &apos;%1&apos; to mixed group ? This can not be undone !</source>
        <comment>%1 will be replaced by the name of the group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The follower group &apos;%1&apos; has been converted to a mixed group</source>
        <comment>%1 will be replaced by the name of the group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can not be linked to this output: the installation file could not keep the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple selection of these items is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected items are not compatible with the multiple selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a temperature zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a DMX slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This module already has its %1 DMX slaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisalto is not connected to your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <comment>%1 will be replaced by &apos;Mixed group&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a sunrise clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a sunset clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a startup clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a periodic event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create following group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete following group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a floor/room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is empty !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>%1 will be replaced by the objects that were placed in the floors and rooms removed, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image of temperature sensor has been reinitialized:
%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port found !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one cooling profile is not set for some days or comfort mode while cooling regulation is used !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one heating profile is not set for some days or comfort mode while heating regulation is used !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some parameters of temperature are not compatible with parameters of ModBus !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name keeps at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also apply to input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only: your changes cannot be saved in it.
Do you want to save them under another name ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to %1 because it does not have the same type of the one in the application (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master&apos;s certificate is not signed by the certificate authority (CA) this program trusts, so the connection was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program holds no usable CA certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CA this program holds: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To trust the CA that signs your masters, build the program with its certificate (PEM or DER file):
- in a source tree: BRISALTO_MASTER_CA=/path/to/ca.pem bash scripts/run.sh
- for the package: BRISALTO_MASTER_CA=/path/to/ca.pem bash scripts/package.sh, then install the new package.
See the README.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates needed files to be copy on a SD card to update OKVO02/OKVO04 that are not connected on LAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This allows to tag inputs that have been triggered (button pressed) when the PC active mode is enabled. It was previously called &quot;Hold last action&quot; in Orvanta2 configuration software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master&apos;s certificate %1 is signed by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the database directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking if the images database exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User images synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup tasks loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Their floor or room was removed, these are now in no room:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <extracomment>%1 will be replaced by the name of the deleted object; %2 by the touch screens that showed it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is tested by a condition of:
%2
Please delete the condition first</source>
        <extracomment>%1 will be replaced by the name of a group or a scene; %2 by the links whose conditions test it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds scenes:
%2
Please delete the scenes first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes with its link and is used by:
%2
Please delete these uses first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output deleted</source>
        <extracomment>%1 will be replaced by the name of a DMX output; %2 by the touch screens that showed it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no number of its own in the master yet: save and send the installation to drive it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by:
%2
Please delete these uses first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master did not confirm %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the order to act on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the push on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchingListsView</name>
    <message>
        <source>Present Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Memo_Form</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, outputs of this group will not be synchronized at the same level before starting dimming.
If not checked (default behavior), all outputs of the group are set to the same level before starting dimming.
It is recommanded to check this option for DALI groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct dimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use hardware group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A physical/hardware group will be assigned to this group if all group marked as &quot;Always&quot; have been assigned and if a physical/hardware group is still available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign a physical/hardware group in priority for this group. Please note that all groups configured in &quot;Always&quot; mode could not be assigned as a hardware group as, for example, the DALI protocol is limited to 16 physical/hardware groups !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerver assign a physical/hardware group to this group. This allows to explicitely exclude a group and keep resources of a physical/hardware group for a other group set in &quot;Auto&quot; mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current hardware group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmable group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OWEJ group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follower group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OZQ group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somfy group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OXW group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGBW group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error no Oif found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification of the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification of the atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmosphere #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification of the zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware group can not be used with slaves belonging to several interfaces/buses !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed DMX groups (containing %1 outputs and %2 outputs) are not allowed.</source>
        <comment>%1 will be replaced by &apos;OKYB01&apos;; %2 will be replaced &apos;OKYB02&apos;.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must add at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyAboutForm</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug menu enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldquin mode enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyActsAtOnce</name>
    <message>
        <source>restart request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUK code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counter reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>order to take the network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>order to act on the pressed object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infrared code emit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch to the loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch to the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered the %2 only as it had answered an earlier frame: whether it received the %2 is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not answer the %2: it may not have acted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyAircoModbusModule</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1</source>
        <extracomment>%1 will be replaced by the reference name of the module (eg. HVAC)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vanes %1</source>
        <extracomment>%1 will be replaced by the reference name of the module (eg. HVAC)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status %1</source>
        <extracomment>%1 will be replaced by the reference name of the module (eg. HVAC)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyAmpliDialog</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 1</source>
        <extracomment>Stands for &quot;Auxiliary 1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <extracomment>Stands for &quot;Auxiliary 2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 3</source>
        <extracomment>Stands for &quot;Auxiliary 3&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 4</source>
        <extracomment>Stands for &quot;Auxiliary 4&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dedicated IR output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. vol.</source>
        <extracomment>Stands for &quot;Maximum volume&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the stations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyAnalogFunction</name>
    <message>
        <source>Editor of analog functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details of the function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyAnalogInIoExtraWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionnal. Keep it to 0.0 to ignore this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If minimum and maximum values are different, a scale (percentage) will be associated to the analog value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyAppInformation</name>
    <message>
        <source>Empty application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyAssignSerialForm</name>
    <message>
        <source>Assign serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>123 or 0x7b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to OHUV !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation already has a module %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : version %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost while waiting for the answer of %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from %1 to %2: it may have carried it out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyBaseLinkTemperature</name>
    <message>
        <source>delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyBryx01Module</name>
    <message>
        <source>Wind %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyCheckBoxRedGreen</name>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyCo2Io</name>
    <message>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toxic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyCodeIrClass</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyComboBoxTableItem</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyCondition</name>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T° higher than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T° lower than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On outputs (at least)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off outputs (at least)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene same as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene differs from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T° equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint higher than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint lower than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan speed is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan valve is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T° between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On outputs (at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off outputs (at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All outputs on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All outputs off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not</source>
        <comment>Means value of variable is &apos;different from&apos; n</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature mode is</source>
        <comment>Means the temperature mode is equal to x</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature mode is not</source>
        <comment>Means the temperature mode is different from x</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation mode is</source>
        <comment>Means the regulation mode is equal to x</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regalation mode is not</source>
        <comment>Means the regulation mode is different from x</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 outputs on</source>
        <comment>%1 will be replaced by a number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 outputs off</source>
        <comment>%1 will be replaced by a number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outputs on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto HVAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% and %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lx and %2 lx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %rH and %2 %rH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hPa and %2 hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ppm and %2 ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1° and %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 km/h and %2 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error getting channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least &apos;n&apos; on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least &apos;n&apos; off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most &apos;n&apos; on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most &apos;n&apos; off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly &apos;n&apos; on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly &apos;n&apos; off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyConditionItemData</name>
    <message>
        <source>Absence mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto HVAC mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outputs on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outputs off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyContactForm</name>
    <message>
        <source>Add new contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error no GSM module provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact is used in a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): another contact has this number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): the number must start with +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These contacts were not added:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyCustomPortEditor</name>
    <message>
        <source>Communication port editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default MTU (Maximum transmission unit) is 1518 bytes. Some routers use smaller MTU and split UDP frame into two (or more) chunks and it is upto the receiver to reassemble them. Unfortunately, OQOL03 can not reassemble these chunks. By asking Brisalto to send UDP frame smaller than this MTU, router will not split the frame and OQOL03 will receive it as one frame.
Minimal value for MTU is 1100 bytes and maximal value is 1500 bytes.
Leave this field empty to use default value !</source>
        <comment>MTU, Maximum transmission unit and UDP are not translated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data can not be saved because several fields contain invalid data !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to save your modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to discard your modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove port &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDateTimeSetup</name>
    <message>
        <source>Clock configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time can be set manually when NTP is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual time setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of NTP servers separated by spaces, for example: 0.pool.ntp.org 1.pool.ntp.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Saving Time follows the selected time zone and cannot be overridden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a time zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation can take up to 15 seconds, please wait !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled: %1 - Synchronized: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master is lost: the clock settings were not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master refused the clock settings: they are not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the master to the clock settings: they may not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost while writing the clock settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost while reading the clock.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDldLogFileForm</name>
    <message>
        <source>Sending application to %1 (%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file %1 !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDocWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDocsHelper</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program of this desktop opens the help document. It is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document is missing. It belongs here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorBirdModule</name>
    <message>
        <source>%1 door intercom (%2)</source>
        <extracomment>%1 will be replace by the name of manufacturer (DoorBird); %2 will be replaced be MAC address. &apos;door intercom&apos; means videophone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 input %2</source>
        <extracomment>%1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 relay %2</source>
        <extracomment>%1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 motion detector</source>
        <extracomment>%1 will be replace by the name of the manufacturer (DoorBird)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unlock door %2</source>
        <extracomment>%1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 camera (%2)</source>
        <extracomment>%1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by the MAC address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 camera</source>
        <extracomment>%1 will be replace by the name of the manufacturer (DoorBird).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorStationButtonForm</name>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorStationButtonLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorStationForm</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of door station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow caller to abort call with a second push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one field has not been correctly filled. Please make sure all fields are filled before saving your changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration of inputs can not be received correctly because credentials (username/password) are missing. Please fill fields with correct information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorStationManagerForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorStationManagerItemForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the new MAC address (accepted formats: %1).%2%2Only change MAC address if you know what you do !%2If you enter an invalid/wrong MAC address, your doorstation will stop working with Orvanta !%2This feature must only be used to replace a doorstation to a new doorstation of the same model (for example due to a warranty exchange (RMA)) !</source>
        <extracomment>%1 will be replaced by accepted format; %2 will be replaced by formatting tags.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MAC address is invalid !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to replace MAC address of doorstation &apos;%1&apos; by %2</source>
        <extracomment>%1 will be replaced by the name of the module; %2 will be replaced by the new MAC address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check credentials associated to each buttons !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorStationScanForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanned door stations :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the scan button to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the %1 button to start.</source>
        <extracomment>%1 will be replaced by &apos;Scan&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisalto is not connected to your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login sent. Click once again on &apos;add&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This module can not be added as you have reach the maximum number of module of this type that the application can support (there is too much module of this type in the application).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <extracomment>%1 will be the name of the module</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove module &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module %1 is used in the application</source>
        <extracomment>%1 will be the name of the module</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove it from all links, conditions, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module deleted</source>
        <extracomment>%1 will be replaced by the module&apos;s description; %2 by the touch screens that showed its IOs, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorStationScanItemForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDoorstationScanner</name>
    <message>
        <source>A task is already in progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong username/password!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyElecIoStatusWidget</name>
    <message>
        <source>Phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumed power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produced power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tariff Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy Tariff 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy Tariff 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy Tariff 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy Tariff 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFanIo</name>
    <message>
        <source>Off</source>
        <extracomment>Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>Speed of fan in an unknown/undefined state
----------
Speed of fan is in an unknown/undefined state. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed %1</source>
        <extracomment>%1 will be the speed value : 1, 2 or 3. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Means &apos;Automatic speed&apos;. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFanIoExtraWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the device allows to turn off fan, check this box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable off state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your device has an auto state that allows device to choose automatically the best fan speed depending of the temperature mode and the difference between current temperature of the room and the setpoint, check this box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable auto state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFlasherDiagnoTreeWidget</name>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type : %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module must be converted to %1 ! Please perform update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last status : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : %1 (bus %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last status : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFlasherDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFlasherFirmwareList</name>
    <message>
        <source>Update required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updatable modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module must be converted to %1 ! Please perform update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last status : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : %1 to %2 (%3Changelog%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating to %1 (%2Changelog%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : %1 (%2Changelog%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module is too old to be updated. Please contact technical support at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module not compatible with this version. Please use a newer version of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file not found !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update this module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Application to module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy OS files to SD card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFlasherFormView</name>
    <message>
        <source>Application name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Master time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green = cloud enabled
Red = cloud disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green = all Ethernet modules are registered on the cloud
Red = at least one Ethernet module failed to register to the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green = the installation is connected to the cloud and cloud features (like notifications, voice assistant, ...) are ready to work
Red = the installation is not connected to the cloud. Cloud features (like notifications, voice assistant, ...) are not available/working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Task aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Task timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Version mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to decode date/time !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock of Master does not seem to be synchronized !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled: %1 - Synchronized: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full system update disabled when connected using OJYW01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured while updating module. The system may not work correctly !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really wish to stop the upgrade ? The module will remain on loader mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really wish to stop the upgrade ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFlasherFrameProcessor</name>
    <message>
        <source>Processing Master version info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing application version info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Master NTP info...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFlasherFtpUpdater</name>
    <message>
        <source>Task error while updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command timeout while updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task ended abruptly while updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task aborted while updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task timeout while updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task error when updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command timeout when updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task aborted when updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task timeout when updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update of %1 is starting. Please wait 15 minutes until update is done.%2%3Please do not power off %1 or send the update again to it !%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update of %1 is starting. Please wait 20-30 minutes until update is done.%3%4Please do not power off %1 or send the update again to %1 !%5%3%3Installation will still work for 5-10 minutes while archive is uncompressing.%3Once update process will really start, %2 will be disconnected from the %1 and installation will not react anymore until the end of update (15-20 minutes later).%3%3After this time, you need to refresh list of communication port before connect back to %1.%3%3%4If %1 is still not found after 30 minutes since start of update, restart it by doing a power cycle procedure.%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update of %1 is starting. Please wait 20-30 minutes until update is done.%3%4Please do not power off %1 or send the update again to %1 !%5%3%3Installation will still work for 5-10 minutes while archive is uncompressing. LED will blink in blue.%3Once update process will really start, %2 will be disconnected from the %1 and installation will not react anymore until the end of update (15-20 minutes later). LED will turn to yellow.%3Once update is finished, LED will blink in blue.%3%3You need to refresh list of communication port before being able to connect back to %1.%3%3%4If %1 is still not found or LED is fix/solid blue after 30 minutes since start of update, restart it by doing a power cycle procedure.%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update method for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The O.S. file can not be opened (%1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware file for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating O.S. of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update of %1 could not start: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No communication port to update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to access temporary directory (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to generate MD5 data !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to generate MD5 file in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to fill MD5 file (%1). Error : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source update file is not defined for %1, abort !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file not found : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The O.S. MD5 file was not found (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OIF MD5 file was not found (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending O.S. file to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination update file is not defined for %1, abort !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending MD5 file to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination update checksum file is not defined for %1, abort !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending OIF file to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when updating </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is updated and has restarted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 ago)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downgraded to version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated to version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module is either in loader mode or currently updating.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFlasherScanTaskManager</name>
    <message>
        <source>Requesting Master version...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting application version...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting Master NTP info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting module NTP info (%1/%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting module diagnostic info (%1/%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting module OS version...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking cloud status to Ethernet modules (%1/%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking IP configuration to Ethernet modules (%1/%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFollowerForm</name>
    <message>
        <source>Select the output to follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the output followed by the output &apos;%1&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the output followed by the group &apos;%1&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyGenIoListWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This type of IO is not handled ! Please, contact the support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove this IO ? Current modifications will be lost !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyGenModbusIoWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit script</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyGestureIo</name>
    <message>
        <source>No gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHorlAstroObj</name>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHostValidator</name>
    <message>
        <source>Type a host: an IP address as 192.168.1.10 or a name as master.example.net.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends with &quot;%&quot;: after it comes the zone of the address, the name or the number of the interface, as fe80::1%eth0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zone &quot;%1&quot; of &quot;%2&quot; is no interface: the name or the number of an interface holds only letters, digits, &quot;-&quot;, &quot;_&quot; and &quot;.&quot;, as fe80::1%eth0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host: type an IP address as 192.168.1.10 or a name as master.example.net, without scheme, port, path or spaces.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHouseCreationForm</name>
    <message>
        <source>Ground floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cellar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuzodu room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bathroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dining room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children bedroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby bedroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dressing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control of rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizChecksumChecker</name>
    <message>
        <source>File not found : %1</source>
        <extracomment>%1 will be replaced by the filename</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing checksum of file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking checksum to module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error : the module&apos;s checksum answer could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizDataWriter</name>
    <message>
        <source>Writing address 0x%1 (%2%) ...</source>
        <extracomment>%1 will be replaced by current address; %2 will be replaced by current progression.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizEraser</name>
    <message>
        <source>Erasing address 0x%1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizFontChecker</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizFontCheckerWidget</name>
    <message>
        <source>Brisalto is not connected to your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send the frame ! (%1)</source>
        <extracomment>%1 will be replaced by the decription of the error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum mismatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load font !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font file too large: %1 bytes for %2 bytes of memory !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebooting module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reboot module ! (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizMemoryTask</name>
    <message>
        <source>The module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizMenuHvac</name>
    <message>
        <source>Auto</source>
        <extracomment>String can not exceed 7 characters (sometime 8 characters are possible)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>String can not exceed 7 characters (sometime 8 characters are possible)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed %1</source>
        <extracomment>%1 will be the speed 1, 2, 3, .. e.g. &apos;Speed 1&apos;. String can not exceed 7 characters (sometime 8 characters are possible)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizMenuMain</name>
    <message>
        <source>true</source>
        <extracomment>Keep it as short as possible due to reduce space on HOVIZ module (max 4 chars if possible).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Keep it as short as possible due to reduce space on HOVIZ module (max 4 chars if possible).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHovizMenuTemp</name>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHuv02Module</name>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-10V output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access control %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access control O%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyIconeSelectionForm</name>
    <message>
        <source>Icon selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet available for OKVO05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED indicators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floors/Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OKVO05 in application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OKVO02/04 in application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OKVO0x module in application !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On OKVO0x</source>
        <extracomment>Means &apos;Show item on OKVO0x by default&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image &apos;On&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image &apos;Off&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyInputIoListWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyIpCameraForm</name>
    <message>
        <source>Editor of IP cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The URL must name the camera by its IPv4 address (no host or domain name), e.g. http://192.168.1.20:8080/video.mjpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the stream address of your camera model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host must be a valid IPv4 address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera can not be removed as it is currently used in a link !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address keeps at most %1 characters after the host</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyIpStatusWidget</name>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyIpv4Validator</name>
    <message>
        <source>Type an IP address: four numbers from 0 to 255 separated by dots, as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is not complete: it needs four numbers from 0 to 255 separated by dots, as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An IP address holds no spaces, tabs or line ends: remove them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number %1 starts with a zero: write the numbers of an IP address without leading zeros (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number %1 is above 255: each number of an IP address is from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An IP address holds only digits and dots, as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An IP address is four numbers from 0 to 255 separated by dots, as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyJsonDevToOvModule</name>
    <message>
        <source>Sensor %1 %2</source>
        <extracomment>%1 will be replaced by the device name, %2 by the IO&apos;s number within its kind</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vanes %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyJyw01Module</name>
    <message>
        <source>Module %1</source>
        <extracomment>%1 is the reference name of the module (e.g. OKUJ01)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyKusavenoaModule</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyKyb02Form</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slave is used in application (links, conditions, ...).
Please remove all references to it to be able to change the type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a DMX slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This module already has its %1 DMX slaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlapping addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t use these addresses because there is an address conflict with the output named &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflowing max address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t use the base address.The resulting end address (%1) is higher than the maximum authorized value (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyKyz01Module</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosity %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyKyz02Module</name>
    <message>
        <source>Air Quality %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyLinkIoDaliIo</name>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyLoginPswGeneratorForm</name>
    <message>
        <source>LOGINPSW generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate LOGINPSW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA512(psw+salt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA512(SHA512(psw+salt)+nonce)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REQUESTSALT reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input string should be like &apos;INFO:REQUESTSALT:USERNAME=user:NONCE=1204519286034217650:SALT=402117396:INFO&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyLuaModbusItem</name>
    <message>
        <source>Holds the measured temperature in Celsius degrees in decimal floating-point format (e.g. 3.4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the temperature set-point in Celsius degrees in decimal floating-point format (e.g. 3.4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the regulation mode in integer format (use provided constants) (e.g. OV_DRY).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds error information. Format: &lt;error level&gt;, &lt;error description&gt;, &lt;manufacturer error code&gt; (e.g. OV_LVLCRITICAL, &quot;pump defect&quot;, 65).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the speed of the fan in integer format (provided constants or custom values can be used) (e.g. OV_AUTO or 3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the position of vanes in integer format (provided constants or custom values can be used) (e.g. OV_AUTOPOS or 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the frequency of the electrical network in Hz unit. In decimal floating-point format (e.g. 50.0 = 50 Hz).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the power factor of the phase %1. In decimal floating-point format (e.g. 0.95).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the voltage of the phase %1 in V unit. In decimal floating-point format (e.g. 248.9 = 248.9 V).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the current of the phase %1 in A unit. In decimal floating-point format (e.g. 12.4 = 12.4 A).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the instantaneous power of the phase %1 in W unit. In integer format (e.g. 12387 = 12.387 kW).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the instantaneous consumed power in W unit. In unsigned integer format (e.g. 12387 = 12.387 kW).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the instantaneous produced power in W unit. In unsigned integer format (e.g. 12387 = 12.387 kW).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the instantaneous total power in W unit. In signed integer format (e.g. 12387 = 12.387 kW).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the energy of phase %1 in kWh unit. In signed integer format (e.g. 1238 = 1.238 MWh).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the forward energy in kWh unit. In unsigned integer format (e.g. 1238 = 1.238 MWh).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the reversed energy in kWh unit. In unsigned integer format (e.g. 1238 = 1.238 MWh).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the total energy in kWh unit. In signed integer format (e.g. 1238 = 1.238 MWh).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the energy in kWh unit consumed in tariff %1 period. In signed integer format (e.g. 1238 = 1.238 MWh).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the current active tariff period. In unsigned integer format (e.g. 2 = period 2 tariff).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the current state of the relay. Use provided constants (e.g. OV_ON = relay on).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the current version of the device. Format &lt;raw string&gt;, &lt;dot-decimal number&gt; (e.g. &quot;2.1 2024/01/01&quot;, 2.1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the percentage of an analog input. Integer from 0 to 100 (e.g. 70 = 70%). Constant OV_ON and OV_OFF can also be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the value of an analog input. In decimal floating-point format (e.g. 7.39 = 7.39 pH or 7.39 kg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the serial number of the device. In string format (e.g. &quot;162VX5687T&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyMarkdownViewer</name>
    <message>
        <source>Revision history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyMasterIdentifier</name>
    <message>
        <source>Serial number mismatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial number of the Master in the currently opened application is not the same than the Master you are connected to. Do you want to replace the serial number of the Master in the application by the serial number of the connected Master ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the master to the request for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyMasterReports</name>
    <message>
        <source>Error: Send oif abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Can&apos;t read file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Bad MD5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Server disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning bus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send application to Ethernet modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking clocks at startup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring LCD modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Ethernet modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initiliazing LCD modules...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModBusLuaConfigDialog</name>
    <message>
        <source>Lua configurator for ModBus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1004 or 0x3EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModBus function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Must be lowercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Only ASCII characters are allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Must start with &quot;mb_&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The first character after &quot;mb_&quot; must be a letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select a format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address has invalid format. Should in decimal basis (e.g. 34) or in hexadecimal basis (e.g. 0x22)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the register must start with &apos;mb_&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the register must contains more characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A register with the same address or the same mode is already defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the register is already in use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum %1 registers can be created (including extension registers)!</source>
        <extracomment>%1 will be replaced by a number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name and the address of a ModBus register must be unique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name, the type and the address are mandatory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort new register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to abort adding of new register ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete register ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A register is currently being edited but it conflicts with an other register ! Please, fix issues or click on &apos;%1&apos; to abort modifications.</source>
        <extracomment>&apos;%1&apos; will be replaced by the text of cancel button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one register should be defined to be able to edit the script!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceling now will ignore all changes. Cancel anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModBusLuaEditorDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;%1&apos; script seems to be malformed. It has been cleared out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start coding, please add at least one register to the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill this mandatory Lua script!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add writable ModBus registers and fill this mandatory Lua script!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add readable ModBus registers and fill this mandatory Lua script!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this ModBus device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;%1&apos; script is mandatory and must be filled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue without this script?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help about values to be returned by the Lua script has changed and needs a review!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;%1&apos; script is mandatory but no readable ModBus register has been defined! Add a readable ModBus register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;%1&apos; script is mandatory but no writable ModBus register has been defined! Add a writable ModBus register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ModBus register declared while at least one script is not empty. Please, reset all scripts or add a ModBus register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to configure at least one ModBus device to be able to save your script!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All modifications will be lost. Cancel anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value of %1 is not correctly set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lua script returns too much values! Please, check your return statements! This means for example that the script contains &apos;return x, y&apos; while &apos;retrun x&apos; should be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lua script does not return enough values! Please, check your return statements! This means for example that the script contains &apos;return x&apos; while &apos;retrun x, y&apos; should be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ModBus device configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value of %1 can not be converted for the Lua script!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script is running...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test script</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModBusLuaWidget</name>
    <message>
        <source>ModBus name (address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert at cursor position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit ModBus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete ModBus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModbusComSerialWidget</name>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModBus address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModbusComTcpWidget</name>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModBus address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no address a device may take: its first and last numbers may be neither 0 nor 255.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModbusLuaEditorDialog</name>
    <message>
        <source>Lua script editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data sent to ModBus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data read from ModBus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModBus registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure ModBus registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help about returned data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registers mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw 16-bit value must be filled for each address/register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returned value from the script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line wrapping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModbusModuleForm</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type of the ModBus connection not handled (%1)</source>
        <comment>%1 will be replace by an error code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type of IO &apos;%1&apos; is not handled by &apos;%2&apos;. Please contact the support of Orvanta.</source>
        <comment>%1 will be replaced by the type of IO (e.g. &apos;0-100% input&apos;); %2 will be replaced by the name of the module (e.g. &apos;ModBus module&apos;)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ModBus module has not parent interface !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slave address is already in use. Please, select an other address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address of the ModBus device is not valid !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of ModBus registers is reached. Unable to add these registers !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <extracomment>%1 will be replaced by the name of a deleted IO; %2 by the touch screens that showed it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModbusModuleListWidget</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ModBus device with a duplicated slave ID has been detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of ModBus devices is reached for this interface!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of ModBus devices is reached for this installation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial configuration of %1 will be overridden by the serial configuration of the %2!</source>
        <comment>%1 will be replaced by the ModBus slave name; %2 will be replaced by OVOXAL02</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This module can not be removed as it is still used in application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove this module ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device can not be removed as it is still in use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open config file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create Orvanta module from %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some issues when creating Orvanta module from %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The created module is not a ModBus module!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to extract the ModBus device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the HVAC module!</source>
        <comment>HVAC stands for &apos;Heating, ventilation, and air conditioning&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to convert the JSON module to a Orvanta HVAC module!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the generic module!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to convert the JSON module to a Orvanta generic module!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heat pump ModBus device type is not handled for now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The E.V. charger ModBus device type is not handled for now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The battery ModBus device type is not handled for now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected ModBus device type from JSON!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has %1 IOs, more than the %2 IOs a ModBus device can hold!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device needs %1 ModBus registers; %2 of the %3 of the interface are free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import device from JSON file</source>
        <comment>Keep it as short as possible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC module</source>
        <extracomment>HVAC means &apos;Heating, Ventilation and Air Conditioning&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module deleted</source>
        <extracomment>%1 will be replaced by the device&apos;s description; %2 by the touch screens that showed its IOs, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModbusTestDialog</name>
    <message>
        <source>Test of ModBus devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModBus data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1004 or 0x3EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-bit integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>234 or 0x98FE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>234 or 0x00EA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12000 or 0xC27853EF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit IEEE float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW multi 16-bit
(space seperated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 0xF213 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing the current configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the register %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the register %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration in %1 has been cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command sent...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register written...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command was rejected...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original configuration has been loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing the register %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed frame received. Please check the version of %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to preform write operation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data written to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register %1 read...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data to display!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform read operation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ModBus interface is being reset to recover the original configuration.%1Please wait...</source>
        <extracomment>%1 is a formatting tag</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ModBus interface has not confirmed the reset: it stays cleared until it is reset or the installation is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisalto is not connected to your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An answer for another register was ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of the %2 items were confirmed: the data may be written to %3 only in part!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModbusTestFrames</name>
    <message>
        <source>No data to display!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough ModBus registers received, abort!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyModuleInfoWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOifFileMigration</name>
    <message>
        <source>The link on %1 (%2) was previously never executed. Now it will be correctly handled. Please check this link !</source>
        <comment>%1 will be replaced by the name of the input that holds the link; %2 will be replace by the description of the link</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input &apos;%1&apos; is now hidden by default in the default house layout of %2 modules.</source>
        <comment>%1 will be replaced by the name of the input; %2 will be replace by &apos;OKVO0x&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeamTalk service has been disabled on the %1 due to presence of the %2 in application !</source>
        <comment>%1 will be replaced by the name of the OHUV; %2 will be replace by &apos;OJYW2&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one heating profile is not set for some days or comfort mode while heating regulation is used !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one cooling profile is not set for some days or comfort mode while cooling regulation is used !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimal version of module must be version 14 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group contains a mix of %1 and %2 outputs which is not allowed ! Please, edit this group and remove either %1 outputs either %2 outputs.</source>
        <comment>%1 will be replaced by &apos;OKYB01&apos;; %2 will be replaced &apos;OKYB02&apos;.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constants for &apos;%1&apos; Lua script have changed. Please review the Lua script !</source>
        <comment>%1 will be replaced by, for example, &apos;Temperature set-point&apos;.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description for &apos;%1&apos; Orvanta register (%2) have changed. Please review the Lua script &apos;Data read from ModBus&apos;!</source>
        <comment>%1 will be replaced by, for example, &apos;Temperature set-point&apos;, %2 will be replaced by, for example, &apos;ov_setpoint&apos;.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendOnChange flag of &apos;%1&apos; Orvanta register (%2) have changed. This has no effect on configuration or Lua script.</source>
        <comment>%1 will be replaced by, for example, &apos;Temperature set-point&apos;, %2 will be replaced by, for example, &apos;ov_setpoint&apos;.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address of %1 must be set to have web services (%2) working !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not linked to any interface module !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOifFileReader</name>
    <message>
        <source>The layout settings of %1 were not saved: it is not a touch screen of its type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of push for link on input &apos;%1&apos; has been forced from &apos;%2&apos; to &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start of short push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of short push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A condition can not be extracted from link on %1. This condition and all following conditions will be removed from this link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A condition can not be extracted from a link. This condition and all following conditions will be removed from this link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link on %1 is using a system variable as condition that does not exists anymore under Brisalto ! This condition will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link is using a system variable as condition that does not exists anymore under Brisalto ! This condition will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OIF file was created with a newer version of %1 (%2), version installed is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your OIF file is too old (%1 - %2). Please open it using the Orvanta2 configuration software 1.27.07 or later before opening it with this software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a 1.27 OIF file (%1). Please contact support before upgrading an application from Orvanta2 1.27 to %2 to validate the compatibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends in the middle of a line: it is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvanta cloud is not yet configured ! Please go to regional settings dialog or settings dialog of the OHUV to configure it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more records in a table than an installation can have. It cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its records do not fit together: the file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 links name an input or output that is not in the file; they were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 group members name an object that is not in the file; they were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scene actions have no output in their group; they were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item %1 uses an unknown type of parameters (%2) ! Abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters of the item %1 are broken. The line %2 of table %3 is missing ! Abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors with data! Please verify this atmosphere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layouts of %1 were not saved: it is not a touch screen of its type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deprecated module (%1-%2) has been removed from the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module is not handled (%1-%2). It has been removed from the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A second module with the serial %1 (%2-%3) has been removed from the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer/Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application contains a OHUV01. It has been replaced by a OHUV04.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters of the module %1-%2 could not be read: its record names them in table %3, which does not hold this module&apos;s parameters. It has been given its default parameters; please check its settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOifManager</name>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Followers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOkvo05Module</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling</source>
        <extracomment>a door station is calling and waits for the user to accept</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catched</source>
        <extracomment>the user has accepted an incoming call</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>the popup was opened by the user</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>the screen&apos;s microphone is sent to the door station</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T° Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOrvantaRegisterWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegisterName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert at cursor position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOvEnum</name>
    <message>
        <source>Aux. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature set-point</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode of temperature</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed of fan</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position of vanes</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power factor L1</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power factor L2</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power factor L3</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage L1</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage L2</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage L3</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current L1</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current L2</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current L3</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power L1</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power L2</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power L3</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumed power</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produced power</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total power</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy L1</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy L2</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy L3</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward energy</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse energy</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy (tariff 1)</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy (tariff 2)</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy (tariff 3)</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy (tariff 4)</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tariff indicator</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of relay</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage input</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <comment>Keep it as short as possible (25 chars max)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto HVAC</source>
        <comment>HVAC stands for &apos;Heating, ventilation, and air conditioning&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry</source>
        <comment>This is the dry mode of an air conditioner</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmable light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel oil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOvFtdi</name>
    <message>
        <source>&quot;%1&quot;, valid from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the placeholder built in without a CA, which signs no master)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>itself (a self-signed certificate)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOvezk01Module</name>
    <message>
        <source>Output %1</source>
        <extracomment>%1 will be repleced by &apos;OVEZK01&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output RGBW %1</source>
        <extracomment>%1 will be repleced by &apos;OVEZK01&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outputRGB %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOwejComboIo</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyPercentInIoExtraWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyPowerSupplyIo</name>
    <message>
        <source>Load: - % | Voltage: - V | Temperature: - °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load: %1 % | Voltage: %2 V | Temperature: %3 °C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to overwrite ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyReadAppForm</name>
    <message>
        <source>Read application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading application please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve OS version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read OIF file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application in the OHUV !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove this module from your application ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the application from the master due to errors !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application in the OHUV or application can not be read !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost while reading the application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyRegionalSettingsForm</name>
    <message>
        <source>Regional settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisalto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language to use for the interface of Brisalto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language to use on OGUXVAN0x, OJEMVOT02, OKVO0x and OHOZ0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code page is the type of characters that must be displayed on OGUXVAN0x and OJEMVOT02 : alphabet/symbols/script used to write words is not the same in Belgium (Western Europe) than in Russia (Cyrillic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of DST</source>
        <comment>&quot;DST&quot; stands for &quot;Daylight saving time&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST in effect state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise and sunset values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP is a protocol/service that allows OHUV to synchronize/get its time/date directly from Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP (Network Time Protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of NTP servers separated by spaces, for example: 0.pool.ntp.org 1.pool.ntp.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DynDns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname/Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myhome.ddns.net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://dynupdate.no-ip.com/nic/update?hostname=myhome.ddns.net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvant cloud is required to use voice assistant, notifications, Pilota2, ...
If you need one of these features, enable the Orvanta cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current OIF UID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original OIF UID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore original UID</source>
        <comment>UID stands for Unique ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate a new UID</source>
        <comment>UID stands for Unique ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit &lt;a href=&quot;%1&quot;&gt;the NTP pool&lt;/a&gt; for a list of public servers near you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight-saving is in effect (active) at this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight-saving is not in effect at this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, no sunrise or sunset time could be computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, sunrise at %1h%2 - sunset at %3h%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The use of the Orvanta cloud is not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The use of the Orvanta cloud is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The use of the Orvanta cloud is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want generate a new UID for this installation ?%1%1This will disconnect any active/configured services (Pilota2, notifications, voice assistant, ...) from this installation.%1%1%2This can not be undone !%3</source>
        <extracomment>%1, %2 and %3 will be replaced by formatting tags; UID means &apos;Unique ID&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not explicitly setup Orvanta cloud !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to ignore this message and configure the Orvanta cloud later ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time zone of this installation, which is not among the zones the master offers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update URL cannot be kept as typed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is no URL.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyRegulationLinkForm</name>
    <message>
        <source>Regulation creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OWEJ regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional regulation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <comment>minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with regulation link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of output not handled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, the sensor handles heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are some missing heating profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, the sensor handles cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are some missing cooling profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select heating and/or cooling regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link regulates so: kept until you uncheck it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in the link, OK writes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period: %1 s in the link, OK writes %2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyReplaceForm</name>
    <message>
        <source>Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyResetModuleForm</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft restart&lt;br&gt;This is useful for Ethernet module like OHUV02, OHUV04, OJYW02, OKVO05 to quickly open application from its storage.&lt;br&gt;&lt;b&gt;This do not send the currently opened application in Brisalto !!&lt;/b&gt;&lt;br&gt;&lt;i&gt;On non Ethernet module this has the same effect as a hard reset&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard restart&lt;br&gt;The module will be completely restarted. It is equivalent to removing power supply and put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send reset to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send reset to module %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module %1 has reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module with local address %1 has reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module %1 has acknowledged a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module with local address %1 has acknowledged a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while sending frame to %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyRestoreForm</name>
    <message>
        <source>Power failure restoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By name I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name I/O ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Form : Unexpected error occurred (nullptr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function not yet available for OHUV02/03/04 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is empty !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore not available for this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation not available for this item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyScanForm</name>
    <message>
        <source>Bus scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of scanned modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with oif module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to run a fast scan ?%1A fast scan will only search for new modules on the bus. If any module in the application is not more connected on the bus, it will be reported as away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while scanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reply, abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System seems to be slow, abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No message has been received from Master during scan procedure.%1Please verify the connection between %2 and the Master.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master is busy. Scan can not be performed.%1Please, try again in some minutes.%1If the problem persists, restart your Master.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No O.S. in the master. Please, flash an O.S. first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master encountered issues to performed a complete scan within defined time.%1Please, verify integrity of the bus or consider a fast scan to improve scan performance.%1If the problem persists, contact Orvanta support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently opened application has a OHUV02/OHUV03/OHUV04 but a OHUV01 is used to run diagnotic. Abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module 0x%1 is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible module detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 has been scanned. %1 is no more compatible with NewGen OHUV.%2Please go to diagnostic dialog to convert it to %3 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown module detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been replaced by %2. OIF file will be saved and reloaded when this dialog will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of some modules has changed. Application will be updated with these new versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module is not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module must be converted to %1 ! Please go to &apos;%2&apos; dialog to perform update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update and Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n module found</source>
        <translation>
            <numerusform>%n module found</numerusform>
            <numerusform>%n modules found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new module</source>
        <translation>
            <numerusform>%n new module</numerusform>
            <numerusform>%n new modules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n away module</source>
        <translation>
            <numerusform>%n away module</numerusform>
            <numerusform>%n away modules</numerusform>
        </translation>
    </message>
    <message>
        <source>The built-in module &apos;%1&apos; can not be removed. This can only be done by removing its parent module &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module %1 is used in the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove it from all links, conditions, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can not be removed from application !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can not be removed from this dialog ! Please remove it from parameters dialog of its parent module (%2) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all module as present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Module already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address (%1) is already used.
Please select an other one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in module &apos;%1&apos; can not be directly replaced. This can only be done by replacing its parent module &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost while scanning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan result sent by the master could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is used by:
%1</source>
        <extracomment>%1 will be replaced by the objects that use the module, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module deleted</source>
        <extracomment>%1 will be replaced by the module&apos;s description; %2 by the touch screens that showed its IOs, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Brisalto does not handle these modules; they were not added to the installation:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyScreenLayoutForm</name>
    <message>
        <source>Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select menus to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select editable popups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webradios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu will be hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu will be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The popup could not be validated. Any modified field in the popup will be ignored or requested action will be rejected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields in popup can be modified and saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect &apos;%1&apos; to change the layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect default configuration to change the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name keeps at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MySearchForm</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups for followers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-change events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Followers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MySendForm</name>
    <message>
        <source>No answer from module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DHCP server of Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking network configuration of Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching OIF for Ethernet modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of cloud :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not explicitly setup the Orvanta cloud ! It will stay disabled until it is explicitly enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue sending application to Master and configure the Orvanta cloud later ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue anyway !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask version to Master...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing old application from Master...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask version of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking images of %1 (%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking fonts of %1 (%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking I.R. codes of %1 (%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending application to %1 (%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No O.S. in master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send an O.S. in master (via the system diagnostic dialog)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 This software requires a Master with an O.S. version %2 or higher !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 This software requires a Master with an O.S. version %2 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong O.S. version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Please upgrade master by double-clicking here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently the DHCP server of %1 is %2 but it is %3!%4Reboot %1 before any further operation!%4You will be disconnected from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow DHCP server state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2The current network configuration of %1 don&apos;t match with the configuration in oif%3%2Can&apos;t send oif to this ohuv !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Please edit your Master network parameters !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Double-click here to open Master configuration window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 This module has version %4. Needs at least version %2 !%3%1Remove it from list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 This module is not compatible with this installation. Please to go diagnostic dialog to convert it to %2 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto update dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing sent to the module: a file to send is missing on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyStationGroupDialog</name>
    <message>
        <source>Station group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t remove this station group. It is used with an output of a OVORUX module.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyStationGroupsModel</name>
    <message>
        <source>Station group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyStationGroupsModelDelegate</name>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyStationManagementDialog</name>
    <message>
        <source>Station control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LS 1</source>
        <comment>Stands for &quot;Loud speaker&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LS 2</source>
        <comment>Stands for &quot;Loud speaker&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LS 3</source>
        <comment>Stands for &quot;Loud speaker&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LS 4</source>
        <comment>Stands for &quot;Loud speaker&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load information from OVORUX01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to add a name to the station before adding it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add this station. This name is already taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add this station. This frequency is already taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot remove this station. It is used within a station group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot remove this station. It is used by a link or a scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplifier refused %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the amplifier to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master is lost while waiting for the amplifier&apos;s answer to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request for its address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request for its state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the search for the next station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the search for the previous station</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MySwingIo</name>
    <message>
        <source>Swing</source>
        <extracomment>Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>This means that vanes of air conditioner were swinging/moving and user stopped moving and vanes now are stopped and in an undefined position.
----------
This means that vanes of air conditioner were swinging/moving and user stopped moving and vanes now are stopped and in an undefined position. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Some air-conditioners have an automatic position that let device automatically choose position depending on heating/cooling/drying mode and/or fan speed.
----------
Some air-conditioners have an auto position that let device automatically choose position depending on heating/cooling/drying mode and/or fan speed. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>Position of vanes is in an unknown/undefined state</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1</source>
        <extracomment>%1 will be the position 1, 2, 3, .. e.g. &apos;Position 1&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos. %1</source>
        <extracomment>&apos;Pos.&apos; means position and %1 will be replace by the number/index/offset of the position. Keep it as short as possible (String can not exceed 7 characters. Sometime 8 characters are possible) !</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTempModbusHvacIoExtraWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal step increment</source>
        <extracomment>Try to keep it as short as possible</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable off mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable auto mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable heat mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable cool mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable fan mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable dry mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureAxisX</name>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureAxisY</name>
    <message>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureChartMenu</name>
    <message>
        <source>Add a range here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureInheritanceItemSlave</name>
    <message>
        <source>Temperature mode inheritance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation mode inheritance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint inheritance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureInheritanceModel</name>
    <message>
        <source>Sensor inheritance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureProfileCopyDialog</name>
    <message>
        <source>Selected sensor only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sensors without profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating handle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureProfileListManager</name>
    <message>
        <source>Profile %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureProfileModel</name>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time slot %1 has no valid start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time slot at %1 starts within a minute (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first time slot starts at %1, not at 0:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temperature of the time slot at %1 lies outside -20 to 100 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time slot at %1 does not start after the one before it (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time slot at %1 has the temperature of the one before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart would not keep its time slots as they are</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureProfileWindow</name>
    <message>
        <source>Add/Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <comment>Character &apos;&amp;&apos; sets P as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All profiles</source>
        <comment>Character &apos;&amp;&apos; sets A as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arameters</source>
        <comment>Character &apos;&amp;&apos; sets a as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;T° scale</source>
        <comment>Character &apos;&amp;&apos; sets T as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cursor resolution</source>
        <comment>Character &apos;&amp;&apos; sets C as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>Character &apos;&amp;&apos; sets N as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>Character &apos;&amp;&apos; sets S as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <comment>Character &apos;&amp;&apos; sets R as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flush chart</source>
        <comment>Character &apos;&amp;&apos; sets F as keyboard shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 30 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-20 - 80 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 100 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save profile modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile is currently used by at least one temperature sensor. If you click &apos;Yes&apos;, this profile will be removed everywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove everything from the chart?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No loaded profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert a profile in &apos;Profile&apos; menu before trying to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile not editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be edited here without changing its time slots: %2. It is kept as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureSensorChartMenu</name>
    <message>
        <source>Erase heating profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase cooling profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase all profiles (week + comfort)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy profiles to other sensors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureSensorDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence T° (heating)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence T° (cooling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inc. setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set profile setpoint at midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disp. temp. mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disp. regul. mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slave sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;COOLING&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;HEATING&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy setpoint adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy temperature modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy regulation modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureSensorProfileView</name>
    <message>
        <source>Go to temperature profiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureSensorWindow</name>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A heating profile is required !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cooling profile is required !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating and cooling profiles are overlapping for some days of the week. Do you really want to save the changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save sensor modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all slave sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inc. setpoint: the sensor holds none (%1), the box shows the installation&apos;s %2 °C: OK writes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inc. setpoint: %1 °C is below the box&apos;s %2 °C: OK writes %2 °C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureSlaveDialog</name>
    <message>
        <source>Temperature sensor inheritance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureSlaveInheritanceView</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureTableMenu</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTemperatureWeekManager</name>
    <message>
        <source>Comfort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTorIoListWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTransferStepForm</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OIF file must be saved before being sent to Master !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OIF file not specified !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find OIF file : %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get informations about connected Master: %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is empty !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send an empty application. Abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some %1 modules have to be updated to work properly. Please update them !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File transfered with success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while sending application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from master (timeout).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted by user !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of initialization&apos;s step not received from Master. Please check Master status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reply ! Ignoring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System seems to be slow, abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really wish to stop the application transfer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master will not work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting end of initialization...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application to load, abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application seems corrupted, abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application can not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost at: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTransformFrom</name>
    <message>
        <source>Transformation of modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* To replace a module by a module of the same type (ie. OKVO04 by a OKVO04 or one OJOQ01 with one OJOQ01), please use the classic replacement function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modules to be replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacement modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows grouping IOs to remove gap (unused IOs) between used IOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorganize IOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just check one OKVO0x in &apos;%1&apos; zone and one OKVO0x in &apos;%2&apos; zone and click on OK. If video output of a OKVO04 is used, you will not be able to convert it to a OKVO02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IOs to replace : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum of IOs required : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New IOs available : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replacement modules have no free IO of the same type for every used IO: nothing was converted.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTreatComPc</name>
    <message>
        <source>Not connected to LAN !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module did not give its network address !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network interface can reach the module at address %1/%2 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the file %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 is %3 bytes, more than the %4 bytes of its memory area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data error operation aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking screensaver image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver image not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screensaver image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing screensaver image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing screensaver image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CP%1 loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error font not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font file %1 is %2 bytes, more than the %3 bytes of its memory area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare loading CP%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing little font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing medium font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing big font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Address out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error length exceed maximum buffer&apos;s length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swicth to loader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing O.S. memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing O.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing O.S. header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swicth to normal mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task aborted by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image upload, step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font upload, step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused by the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused by the module (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking loader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the module may have carried the frame out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTreeWidget</name>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote controlers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED indicators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interfaces Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Followers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-change events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups for followers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interfaces Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Master Only&apos; variable. No status or action available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyUpdaterModel</name>
    <message>
        <source>There is a new version available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyUpdaterWindow</name>
    <message>
        <source>Current version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new version when starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View changelog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can download the latest version %1Here%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version (%1) is available here (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyVanesIoExtraWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some devices (like CoolMasterNet) have an off, frozen or a closed state. If your device has an off/frozen/closed state for vanes, check this box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable off/frozen state</source>
        <comment>Some air-conditioners have a stop position.                                                           It allows to stop vanes at a specific position                                                           while they are swinging</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some devices (like CoolMasterNet) have an auto state that lets device choose the best position of vanes depending of the speed of fan and the temperature mode (cooling, heating, ...). If your device has an auto state, check this box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable auto state</source>
        <comment>Some air-conditioners have an auto position that                                                         let device automatically choose position depending                                                         on heating/cooling/drying mode and/or fan speed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some devices (like RTD-RA) have a swing state that allows vanes to continuously move from closed to opened position to spread air around all the room. If your device has a swing state, check this box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable swing state</source>
        <comment>Swing mode is when vanes are moving repeatly from closed to opened position</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyVersionSummaryForm</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1 (%2) !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyVoiceAssistantIoConfigForm</name>
    <message>
        <source>Configuration of voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyVoiceAssistantIoConfigModel</name>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyVoiceAssistantIoConfigTable</name>
    <message>
        <source>Group by type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everywhere</source>
        <extracomment>This term is used to tell to search the word in all columns of the table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyWebradioEditorForm</name>
    <message>
        <source>Webradio editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal resolution : 256 px x 256 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum size of file : 20 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is toog big ! It should be &lt; 20 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file can not be loaded !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to save modifications ? This can not be undone !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture made from the selected file is too big ! It should be &lt; 20 kB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyWyzIoListWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyZobu01Module</name>
    <message>
        <source>Meter %1</source>
        <extracomment>%1 will be replaced by OZOBU01; &apos;Meter&apos; is for &apos;Energy meter&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkFields</name>
    <message>
        <source>%1 is no address a module may take: its first and last numbers may be neither 0 nor 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gateway must be an address of the network that the IP address and the netmask give, other than the IP address itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no netmask: it is 1 to 31 ones from the left, then zeros, as 255.255.255.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being typed: leave the box to take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is not taken: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services: option bits 0x%1 in the file: OK writes 0x%2, the services shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address and netmask: %1 and %2 in the file are not used with DHCP: OK writes none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask: %1 in the file: OK writes %2, the netmask of the address&apos;s class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in the file, not set by hand: OK writes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: none in the file, and the time server, dynamic DNS or cloud in use need one: OK asks for it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationForm</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvanta cloud is not enabled. Notifications will not work. The access to the Orvanta cloud must be enabled in the regional settings dialog !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TItle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push notification to Pilota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile text message (SMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Obryx01Form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Io.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OhovizDialog</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function is only available for OJEMVOT02 (all version) and OHOVIZ0x (from version 67).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push handling in screensaver mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function is only available for OHOVIZ0x (all version) and OJEMVOT02 (from version 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft dimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>06:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partition color</source>
        <comment>Color used to seperate each buttons</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color : red;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color : green;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color : blue;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application seems corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogical clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerical clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OWEJ menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC menu</source>
        <extracomment>HVAC stands for &apos;Heating, ventilation, and air conditioning&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OZQ menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push selection is forced due to a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output selected for special menu on button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver delay: %1 s in the file, a screensaver needs one: OK writes the %2 s shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in the file, the box shows %3: OK keeps %2 unless the box is edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver type: &quot;%1&quot; in the file is not offered for this module: OK writes &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push handling in screensaver mode: on in the file, this version has none: OK writes it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft dimming: off in the file, this version always dims softly: OK writes it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen colours: the file holds others: OK writes the colours shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1: OK writes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kind shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no kind (the layout hides the button)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pictures shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transparency shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text alignment shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text size shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the long push shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the IO shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to the screen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ohuv02Steps</name>
    <message>
        <source>Gateway stuck in loader. Please upgrade your gateway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unkown State Orvanta bus may not work. Please upgrade your gateway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not handled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade from version %1 to version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-to-Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OifDbCreator</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floors/Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OjemvotDialog</name>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will reset currently set images (configuration of selected images will be lost) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ojoqew01Form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Light Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OJOQEW01 module found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a communication port to scan lighting bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light driver with address %1 will be replaced by light driver with address %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module(s) found : 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Light Bus. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog must be first closed to be able to the configure voice assistant !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module(s) found : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No module found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No module found on lighting bus !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog must be first closed to be able to configure the voice assistant !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp is used in the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light bus scan failed: the connection to the master was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light bus scan failed: the list of drivers found could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light bus scan failed: the module did not acknowledge the scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light drivers not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module takes at most %1 light drivers. Not added: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light driver deleted</source>
        <extracomment>%1 will be replaced by the name of a light driver; %2 by the touch screens that showed it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ojyw01AccountEditor</name>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control using %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Okyz02Form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpeningNotes</name>
    <message>
        <source>OK changes what the file holds:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputModuleFrame</name>
    <message>
        <source>Error with module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ovezk01Form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose operating mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memorize last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow first output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 channels mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGBW mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module is already used in oif. Changing mode might cause side effect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove all module references before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Io.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loader mode (no firmware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-to-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version upgraded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while upgrading version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: maximum level %2 % in the file, OK writes 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating mode not changed</source>
        <extracomment>%1 will be replaced by what uses the outputs, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outputs are used by:
%1
Remove these uses first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating mode changed</source>
        <extracomment>%1 will be replaced by the module&apos;s name; %2 by the touch screens that showed its outputs, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwosKefaForm</name>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI commissioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Short Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial #</source>
        <comment>Stand for &quot;Serial number&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OWOSKEFA01 module found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel commissioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DALI Devices. Please Start Commissioning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog must be first closed to be able to configure voice assistant !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning in progress. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI commissioning aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n DALI slave found.</source>
        <translation>
            <numerusform>%n DALI slave found.</numerusform>
            <numerusform>%n DALI slaves found.</numerusform>
        </translation>
    </message>
    <message>
        <source>DALI commissioning done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on DALI bus. Is DALI Power Supply connected to bus ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>DALI commissioning done. %n slave found.</source>
        <translation>
            <numerusform>DALI commissioning done. %n slave found.</numerusform>
            <numerusform>DALI commissioning done. %n slaves found.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI commissioning failed: the connection to the master was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI commissioning failed: the module refused the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI commissioning failed: the number of slaves found could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>DALI commissioning failed: %n slave report(s) could not be read.</source>
        <translation>
            <numerusform>DALI commissioning failed: %n slave report could not be read.</numerusform>
            <numerusform>DALI commissioning failed: %n slave reports could not be read.</numerusform>
        </translation>
    </message>
    <message>
        <source>DALI slave deleted</source>
        <extracomment>%1 will be replaced by the name of a DALI slave; %2 by the touch screens that showed it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Impossible</source>
        <extracomment>%1 will be replaced by the name of a DALI slave; %2 by what uses it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by:
%2
Please remove these uses first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAmbGroupObj</name>
    <message>
        <source>%1 - Scene #%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAmbScene</name>
    <message>
        <source>New scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diff. atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAmpliModule</name>
    <message>
        <source>LS %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QB1Module</name>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QB2Module</name>
    <message>
        <source>Input %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QB4Module</name>
    <message>
        <source>Input %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QB6Module</name>
    <message>
        <source>Input %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QBaseIo</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid follower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 follows %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QBaseLink</name>
    <message>
        <source>channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value/0 alternated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value/Off alternated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrement setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color value/Off alternated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV dimmer function raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV dimmer function drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, no text found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 period: %2ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error  in link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off alternated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up with hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down with hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memorise scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume/Off alternated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up seeking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down seeking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR send code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American shutter function raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American shutter function drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American shutter function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer function raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer function drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX value/Off alternated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX function raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX function drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start next video file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QBaseModule</name>
    <message>
        <source>Module %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QBaseModuleDefs</name>
    <message>
        <source>Virtual module-%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QColorShape</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDmxIo</name>
    <message>
        <source>DMX output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color cycle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFanModule</name>
    <message>
        <source>Output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFoykModule</name>
    <message>
        <source>Shutter %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGsmModule</name>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUK required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGsmOutput</name>
    <message>
        <source>Gsm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QHorlObj</name>
    <message>
        <source>Sunrise clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1%2h%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QHovizModule</name>
    <message>
        <source>Input %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QHozDisplayIo</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QIn10VModule</name>
    <message>
        <source>0-10V input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-10V T° sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QIrEmitModule</name>
    <message>
        <source>Ir emitter %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QIrModule</name>
    <message>
        <source>Ir sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QKafo01Module</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QKafo02Module</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QKew04Module</name>
    <message>
        <source>Input %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QKew08Module</name>
    <message>
        <source>Input %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QKew20Module</name>
    <message>
        <source>Input %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QKujModule</name>
    <message>
        <source>Output %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLedModule</name>
    <message>
        <source>Led %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLinkAnalogIo</name>
    <message>
        <source> %1 lx to %2 lx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 %rH to %2 %rH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 hPa to %2 hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 ppm to %2 ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1° to %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 km/h to %2 km/h</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLinkGsm</name>
    <message>
        <source>delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLinkIoMemo</name>
    <message>
        <source>Key %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesture %1 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLinkIoTemperatureZone</name>
    <message>
        <source>Gesture %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLinkOnChange</name>
    <message>
        <source>Parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On every parent changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of action of On-change link on output %1 has been modified. Please check !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLinkString</name>
    <message>
        <source>no text selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMemoObj</name>
    <message>
        <source>Mixed group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of dimmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of audio outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of OWEJ01&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of DMX slaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of video outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of color LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of fan outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of DALI slaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of OXW drivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of RGBW outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QModBusModule</name>
    <message>
        <source>ModBus interface</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMonElecModule</name>
    <message>
        <source>Single phase meter</source>
        <extracomment>&apos;Meter&apos; is for &apos;Energy meter&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The application holds a %1 that is not used. Replace it by the %2 you are connecting to ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to %1 because it does not have the same type of the one in the application (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOifTools</name>
    <message>
        <source>Unable to open %1</source>
        <comment>%1 will be filename</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy %1 to %2.</source>
        <comment>%1 and %2 will be filenames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable generate %1.</source>
        <comment>%1 will be a filename</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOkvo02Module</name>
    <message>
        <source>Input %1 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T° Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ir Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOzqModule</name>
    <message>
        <source>Output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QParamBacklight</name>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QParamBx</name>
    <message>
        <source>Sound disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QParamGsm</name>
    <message>
        <source>GSM module under supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM module out off supply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QParamSound</name>
    <message>
        <source>Aux %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPeriodicObj</name>
    <message>
        <source>Periodic event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [Period: %2h%3m%4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [Period: %2m%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [Period: %2s]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPulseModule</name>
    <message>
        <source>input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inputs combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not configured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRegulationLink</name>
    <message>
        <source>Direct regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional direct regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional inverted regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed proportional regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid regulation type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid regulation data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRuzModule</name>
    <message>
        <source>Motion detector %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSun</name>
    <message>
        <source>Argentina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Israel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Republic Of Macedonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viet Nam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;u&gt;%1 - %2&lt;/u&gt;&lt;br&gt;- Today&apos;s sunrise: &lt;i&gt;%3&lt;/i&gt;&lt;br&gt;- Today&apos;s sunset: &lt;i&gt;%4&lt;/i&gt;&lt;br&gt;&lt;br&gt;- Earliest sunrise: &lt;i&gt;%5&lt;/i&gt;&lt;br&gt;- Latest sunset: &lt;i&gt;%6&lt;/i&gt;&lt;br&gt;&lt;br&gt;- Latest sunrise: &lt;i&gt;%7&lt;/i&gt;&lt;br&gt;- Earliest sunset: &lt;i&gt;%8&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTempIo</name>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto HVAC</source>
        <extracomment>HVAC stands for &apos;Heating, ventilation, and air conditioning&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry</source>
        <extracomment>This is the dry mode of an air conditioner</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set point: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set point: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTextOutputIo</name>
    <message>
        <source>RS232 output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTriElecModule</name>
    <message>
        <source>Polyphase meter</source>
        <extracomment>&apos;Meter&apos; is for &apos;Energy meter&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QVarObj</name>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QVarSysObj</name>
    <message>
        <source>Presence Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day/Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QVideoIo</name>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWyzIo</name>
    <message>
        <source>Going up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWyzModule</name>
    <message>
        <source>Shutter %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWyzjoIo</name>
    <message>
        <source>Going up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWyzjoModule</name>
    <message>
        <source>Shutter %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QYoka01Module</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QYoka02Module</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QYoka04Module</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QYoka06Module</name>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZevOveModule</name>
    <message>
        <source>RTD-NET Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deflector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZoneObj</name>
    <message>
        <source>New zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordTextValidator</name>
    <message>
        <source>The installation file cannot hold a line end, a tab or this character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupSplash</name>
    <message>
        <source>The database of images could not be read; a new one was made, with the program&apos;s own images only. The old file is kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database of images could not be read; a new one was made, with the program&apos;s own images only. SQLite&apos;s checks found: %1
The old file is kept as it was, as:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database of images was damaged, and the damage may hide part of what it held; it could not be repaired, and none of its images could be shown to be whole. A new one was made, with the program&apos;s own images only. SQLite&apos;s checks found: %1
The damaged file is kept as it was, as:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The database of images was damaged, and the damage may hide part of what it held. It has been repaired with the %n image(s) that could be read. SQLite&apos;s checks found: %1
The damaged file is kept as it was, as:
%2</source>
        <translation>
            <numerusform>The database of images was damaged, and the damage may hide part of what it held. It has been repaired with the %n image that could be read. SQLite&apos;s checks found: %1
The damaged file is kept as it was, as:
%2</numerusform>
            <numerusform>The database of images was damaged, and the damage may hide part of what it held. It has been repaired with the %n images that could be read. SQLite&apos;s checks found: %1
The damaged file is kept as it was, as:
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The database of images was damaged and has been repaired. Nothing it held was lost: its %n image(s) are all kept. SQLite&apos;s checks found: %1
The damaged file is kept as it was, as:
%2</source>
        <translation>
            <numerusform>The database of images was damaged and has been repaired. Nothing it held was lost: its %n image is kept. SQLite&apos;s checks found: %1
The damaged file is kept as it was, as:
%2</numerusform>
            <numerusform>The database of images was damaged and has been repaired. Nothing it held was lost: its %n images are all kept. SQLite&apos;s checks found: %1
The damaged file is kept as it was, as:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Database of images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stm32UpdateFlow</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loader mode (no firmware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-to-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version upgraded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while upgrading version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really wish to stop upgrade ? Module will remain on loader mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TasksLoadProgressDialog</name>
    <message>
        <source>%v/%m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Untouched</name>
    <message>
        <source>Stored value %1, kept until you edit this box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserImagesSynchronizer</name>
    <message>
        <source>The count of user images in &apos;%1&apos; is different from the count in database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The images in the database are not the same as the ones in the user directory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>%1READ THIS VERY CAREFULLY%2</source>
        <extracomment>%1 and %2 will be replaced by formatting tags</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are changing the serial number of the OHUV from %1 to %2 while the Orvanta cloud is enabled !</source>
        <extracomment>%1 and %2 will be replaced by module name (for ex. &apos;OHUV04 [123]&apos;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Do you want to update the serial number of OHUV and generate a new unique ID%2 for this application (used to identify this installation on the Orvanta cloud) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the %3 of this installation is replaced by the %4 due to %1repair%2, %1choose &apos;No&apos;%2.</source>
        <extracomment>%1 and %2 will be replaced by formatting tags; %3 and %4 will be replaced by module name (for ex. &apos;OHUV04 [123]&apos;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this case, your Orvanta cloud account is automatically updated with the new OHUV and you do not have to scan the new QR code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are an %1integrator%2 who uses a %1template OIF file%2 to copy a same configuration over several installations just by replacing serial number of each modules (useful to copy a configuration across similar flats of a building), %1choose &apos;Yes&apos;%2 to make each installation unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are testing this application on a %1test bench%2, %1choose &apos;Yes&apos;%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this case, a new unique ID will be generated. %1The Orvanta cloud account linked to %3 will not be able to control this installation with the new %4 seamlessly !!%2 You will need to scan the QR code of this new %4 to link this installation to your Orvanta cloud account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you don&apos;t know what all of this means, choose &apos;%1No%2&apos; and verify that your are connected to the right OHUV or that you have opened the right OIF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrators or the Orvanta support&apos;s team should probably choose &apos;%1Yes%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number mismatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application does not contain any OJYW02 module !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access to the Orvanta cloud must be enabled in the regional settings dialog !</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <extracomment>%n is the number of days. %1 will be replaced by the time (e.g. &apos;12:34:17&apos;)</extracomment>
        <translation>
            <numerusform>%n day %1</numerusform>
            <numerusform>%n days %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoxAl02Form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, informations from ModBus slaves will be queried at slower rate.
This only for debug purpose. Keep it unchecked by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, informations from ModBus slaves will be queried at slower rate.
This only for debug purpose. Keep it unchecked for normal operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid module.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XwIoForm</name>
    <message>
        <source>Sending to the module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum current has been changed. This operation may cause damage to your lamp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memorize last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light On duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OXWIO found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OJOQEW01 module found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask version of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum current does not match parameters of module. This operation may cause damage to your lamp!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum current will be updated to %1</source>
        <extracomment>%1 will be replaced by a current value, eg &apos;350 mA&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 is in loader mode</source>
        <extracomment>%1 will be replaced by &apos;OJOQEW&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: reply received from the wrong device</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days %2</source>
        <translation>
            <numerusform>%n day %2</numerusform>
            <numerusform>%n days %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: the device is in loader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer of the driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the light-on duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reset of the light-on duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version of the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the connection to the master was lost while waiting for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored maximum current (index %1) is none of this lamp&apos;s choices: it is kept unless you choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index %1, kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZevFormBase</name>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZiqFormBase</name>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambiance_form</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly name for voice control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OJYW02 module is required to enable voice control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a friendly name for voice control !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>b1form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common (+12V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red LED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>b2form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commun (+12V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>b4form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common (+12V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>b6form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common (+12V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>condition_form</name>
    <message>
        <source>Add new condition on clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a condition on a deleted object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These conditions cannot be shown and will be left out when you press OK:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daikinzevoveform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModBus address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan [I0002]</source>
        <extracomment>[I0002] must be keep unchanged</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflector [I0004]</source>
        <extracomment>[I0004] must be keep unchanged</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote controller T°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC unit T°</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daliform</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming range: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dim_form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OJOQ01 will never dim down the lamp below this value.
Please note, it is always possible to set the lamp to an intensity below this value by using a &quot;Dimmer value&quot; link.
Only dimming functions use this value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When dimming from 0%, OJOQ01 will first jump to this Boost value before starting to dim up. Once, light is turned on, minimum dimming value is used as lowest dimming value (when dimming down).
This value is only used when lamp is off and should be light on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memorize last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the actual intensity (value) is saved just before the lamp is turned off. When the lamp is turned on again, it comes back to this last instensity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Single Edge&apos; mode</source>
        <comment>&quot;Single edge&quot; can be kept untranslated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If OPW400L or OPW10V power modules are used, this box must be checked.
If OPW500 are used, it is recommended to uncheck this box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start dimming
at min. value</source>
        <comment>Keep it as short as possible use new line if needed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By default, OJOQ01 starts to dim from 0% but some LED drivers (often retrofit lamp) needs to be dimmed directly from a minimal value to avoid flickering when lamp is powered up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel 
SoftDim</source>
        <comment>SoftDim is a special term that can be kept untranslated.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoftDim is a technology that allows to go smoothly to the desired value instead of jumping to it directly.</source>
        <comment>&quot;SoftDim&quot; can be kept untranslated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Single edge&apos;
mode</source>
        <comment>&quot;Single edge&quot; can be kept untranslated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption / Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No master connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really wish to stop upgrade ? Module will remain on loader mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loader mode (no firmware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-to-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware file of this module can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version upgraded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while upgrading version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ethform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module not reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address of the NTP server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timezone that Orvanta2 system uses to handle date/time. The selected timezone will affect all Orvanta2 modules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default route/gateway used to reach the NTP server (ie. 192.168.0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <extracomment>Stands for minute</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password&apos;s length must be between %1 and %2. Allowed chars are %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password set (********)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unencrypted link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module not reachable: the connection to the master was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new password is too short: its length must be between %1 and %2 characters.%3Type a longer one, or untick &quot;Password&quot; to leave the module without password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to the master is not encrypted: the module&apos;s session password would cross the network readable.%1Ask the module for its password anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read: the link to the master is not encrypted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>folkaz01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit IR code</source>
        <extracomment>IR means Infra-Red</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No IR output selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a OFOLKAZ01 module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no master connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid code received</source>
        <comment>IR means Infra-Red</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the IR code</source>
        <comment>IR means Infra-Red</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an IR emitter to link the code.</source>
        <comment>IR means Infra-Red</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module %1 holds at most %2 IR codes.</source>
        <comment>IR means Infra-Red</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all IR codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no com open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from module %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning IR code from remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key on the remote control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of the module &apos;%1&apos; will be modified by testing this code.%2If you select &apos;Yes&apos;, the application must be send to master after testing to allow module to function properly.%2Do you want to test this IR code now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing IR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking IR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code test failed: the module %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code test failed: the code could not be written to the module %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code test failed: the emit command could not be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code test failed: no answer from module %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from module %1: the connection to the master was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code test failed: the connection to the master was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the connection to the master was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used in links!
Please delete link first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code test not known: %1 answered the emit command only as it had answered an earlier frame, so whether it emitted the code is not known</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>foyform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>foykform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gsmform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/Output settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On power supply lack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On power supply recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message center number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send PUK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send PUK code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PUK code :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the PIN stored)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PIN code is 4 to 6 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number is a plus sign, a digit 1 to 9 and 10 to 22 digits more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN code is not taken: it is 4 to 6 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is not taken: it is a plus sign, a digit 1 to 9 and 10 to 22 digits more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message center number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horloge_form</name>
    <message>
        <source>Clock management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Startup clock&apos; is running at the end of the system initializing process when one of these conditions is verified:

- An application is transfered to the Master.
- The Master has been reset manually.
- A power failure happened for a period longer than 12 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift astronomical clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekday filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a system clock! It can&apos;t be edited or removed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hozform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone revision: 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Io.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the master was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the door station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the door station refused them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to the door station...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kew04form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kew20form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push selection is forced due to a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert button status. Usefull for normally closed (NC) pushbuttons and detectors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>krot01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T° unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a value for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All combinations in configuration must have the same configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All inputs in combination must have the same configuration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kruvasip01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Io.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuj_form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kusaveno01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proximity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on pushes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <comment>&quot;d&quot; is initial of day; &quot;m&quot; is initial of month; &quot;y&quot; is initial of year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <comment>&quot;d&quot; is initial of day; &quot;m&quot; is initial of month; &quot;y&quot; is initial of year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <comment>&quot;d&quot; is initial of day; &quot;m&quot; is initial of month; &quot;y&quot; is initial of year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h</source>
        <comment>&apos;h&apos; stands for hour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12h</source>
        <comment>&apos;h&apos; stands for hour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify the time while screensaver is enabled before screen turns off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proximity sensor to leave screensaver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kyw01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ledform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>link_form</name>
    <message>
        <source>Input info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <comment>Initials for hour, minute and second</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action on new press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising/Drop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(mm:ss)</source>
        <comment>Initials for minute, second</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause between pulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause between 2 codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone contacts list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic HVAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic disconnection after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <comment>Initials for hour, minute, second</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm:ss </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(mm:ss)</source>
        <comment>Initials for minute and second</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To all slaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>%n will be replaced by the number of characters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only camera compatible with %1 are shown</source>
        <extracomment>%1 will be replaced by OKVO04
----------
%1 will be replaced by OKVO05</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer is not editable for this output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add some ir codes to this emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Warning: some doorstations only support &apos;On&apos; action !%2</source>
        <extracomment>%1 and %2 will be formatting tags</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action on end of push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handle long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configuration forced by another link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strictly above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strictly under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greater or equal than &apos;value1&apos; and less or equal than &apos;value2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The text is too long. Maximum %n characters allowed!</source>
        <comment>%n will be replaced by the number of characters</comment>
        <translation>
            <numerusform>The text is too long. Maximum %n character allowed!</numerusform>
            <numerusform>The text is too long. Maximum %n characters allowed!</numerusform>
        </translation>
    </message>
    <message>
        <source>Please select or write a text in text combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a sms text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select or type a text in text combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhanled output. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled link. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a least one DMX channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color cycle not allowed!
Please check DMX channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output is not from a OKYB02 module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select RGB or white channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a DMX channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection of source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor of analog functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option not avalaible due to mixed type of DMX slaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGBW config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link cannot be saved with this input, output and action. Please choose another action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output of this link cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input reports only the end of a push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input handles long push, so a short push acts at its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input event: the link holds %1, the boxes show %2: OK writes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input event: the link holds %1, the boxes show %2 (%3): OK writes %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>movform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED ON during movement detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable smart detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable detector above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lx</source>
        <comment>Symbol for lux unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The detection of a new movement will execute the link. The detection of a new movement depends of the sensitivity.
- Weak: a longer interruption of the movement must be done to detect two distinct movements. It will take some time to detect a new movement.
- High:  small interruptions in a movement will be interpreted as several new movements. A new movement will be detected more quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Smart detector&apos; function is not avalaible due to timer links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myAboutForm</name>
    <message>
        <source>GUI version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oif codec version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame codec version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm module version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framework version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lua version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware architecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software architecture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myHouseCreationForm</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myPeriodicForm</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myQol02Module</name>
    <message>
        <source>%1 In</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myparambacklightokvong</name>
    <message>
        <source>Astronomical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ohuv02form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta Pilota application or any third-party application compatible with Orvanta BeamTalk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(port?)</source>
        <comment>Stands for Ethernet port number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If module is not connected while it has been successfully registered and there is no error, this means that an other module will connect to the cloud. Check the status of other Ethernet modules of your Orvanta installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This information is relevant if you contact support about issues related to Orvanta cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get WAN IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta Bus Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-to-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the new IP configuration immediately to module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default route/gateway used to reach the NTP server (ie. 192.168.0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, the service will be enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, module will automatically configure port forwarding in the modem/router if UPnP protocol is supported and enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, you will be able to control your installation with your smartphone using Orvanta Pilota application or any other third-party compatible application that uses BeamTalk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let Orvanta system automatically open ports in the router/modem to allow controlling of the installtion through the Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection from Orvant Pilota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Brisalto to modify your installation. It is password protected and communication is encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let Orvanta system automatically open ports in the router/modem to allow Brisalto to modify the installtion through the Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection from Brisalto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvant cloud is required to use voice assistant, notifications, Pilota2, ...
If you need one of these features, enable the Orvanta cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-10 V mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum dimming value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While dimming, output will not be lower than this value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum dimming value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While dimming, output will not be higher than this value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of O1 output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of O2 output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the selected account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 service is not available because application contains a %2</source>
        <extracomment>%1 will be replaced by &apos;BeamTalk&apos;; %2 will be replaced by &apos;OJYW02&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set an alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The use of the Orvanta cloud is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The use of the Orvanta cloud is not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The use of the Orvanta cloud is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 ago)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A static IP address is set but neither gateway IP address nor DNS IP address are set while time from NTP is enabled.%1Do you want to continue without a gateway IP address and a DNS IP address ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A static IP address is set but no gateway IP address is set while time from NTP is enabled.%1Do you want to continue without a gateway IP address ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A static IP address is set but no DNS IP address is set while time from NTP is enabled.%1Do you want to continue without a DNS IP address ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not explicitly setup Orvanta cloud !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to ignore this message and configure the Orvanta cloud later ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check device configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking device network configuration.%1Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missmatch configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network configuration of your module in OIF file doesn&apos;t match the device configuration.%1This operation will disconnect you from the Master.%1You should apply changes now or writing application to master might fail.%1Do you want to apply changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network configuration updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask : %4%1Gateway : %5%1DNS : %6%1The module must be restarted to apply changes !%1Restart now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unencrypted link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to the master is not encrypted: account names and passwords would cross the network readable.%1Read and change the accounts anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control using %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify using %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must specify a username !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username and the password may only hold Western European (Latin-1) characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An account with access rights needs a password !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you do not want to set a password for this user ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No services are selected. The user will be disabled. Do you want to continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not remove the only admin account !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove this account : %1 ?%2This operation can not be undone !%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reboot (power-off) the %1 for these changes to take effect !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reach module.%1New network parameters will not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address can not be modified if DHCP server is enabled !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DHCP server is enabled but not yet running. Please reboot (power-off) the %1 to apply the new configuration.</source>
        <extracomment>%1 will be replaced by the name of the module (&apos;OHUV02&apos;, &apos;OHUV04&apos;, ...)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 sessions used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log of access card will be cleared in the Master (%1).%2Do you really want to continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performing a gateway update will stop bus communication ! Installation will not work for about 1 min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Orvanta bus gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisalto is not connected to your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account was not changed: the link to the master is not encrypted and the accounts are kept off it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were not applied: %1 (step %2 of 5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the master was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master did not answer the restart request: it may not have restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were not applied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to the master...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master did not answer the order to take the network settings: they may not have been applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were not applied: the master still runs with the address %1 and the netmask %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it runs with the address %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its address could not be read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master answered the order to take the network settings only as it had answered the write before, and %1: whether they were applied is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ojyw01form</name>
    <message>
        <source>Sending to the module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta Pilota application or any third-party application compatible with Orvanta BeamTalk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(port?)</source>
        <comment>Stands for Ethernet port number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If module is not connected while it has been successfully registered and there is no error, this means that an other module will connect to the cloud. Check the status of other Ethernet modules of your Orvanta installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This information is relevant if you contact support about issues related to Orvanta cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get WAN IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the new IP configuration immediately to module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default route/gateway used to reach the NTP server (ie. 192.168.0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, the service will be enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, module will automatically configure port forwarding in the modem/router if UPnP protocol is supported and enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the evolution of the OQOL02 service. It is password protected and communication is encrypted. It is not compatible with old applications developped for OQOL02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let OJYW01 automatically open ports in the router/modem to allow controlling of the installtion through the Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection from Orvant Pilota over Secured WebSocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mode allows use of old applications running on OQOL02. This mode is unsecured (as it is uncrypted and without password). Please consider applications developped for Secured WebSocket mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection from Orvant Pilota over UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Brisalto to modify your installation (new generation of OQOL03). It is password protected and communication is encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let OJYW01 automatically open ports in the router/modem to allow Brisalto to modify the installtion through the Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection from Brisalto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the selected account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not currently available !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must specify a username !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password may only hold characters of the Latin-1 set (Western European).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user allowed to control the installation needs a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you do not want to set a password for this user ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No services are selected. The user will be disabled. Do you want to continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove this account : %1 ?%2This operation can not be undone !%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisalto is not connected to your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 ago)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check device configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking device network configuration.%1Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unencrypted link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to the installation is not encrypted: the accounts of the module and their passwords would cross the network readable.%1Read and write the accounts anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (port %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 sessions used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reach module.%1New network parameters will not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missmatch configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network configuration of your module in OIF file doesn&apos;t match the device configuration.%1This operation will disconnect you from the %2.%1You should apply changes now or installation may not work properly.%1Do you want to apply changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask : %4%1Gateway : %5%1DNS : %6%1The module must be restarted to apply changes !%1Restart now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network configuration updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were not applied: %1 (step %2 of 5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the installation was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account was not changed: the link to the installation is not encrypted and the accounts are kept off it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the module refused the write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were not applied: the module still runs with the address %1 and the netmask %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it runs with the address %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its address could not be read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module answered the order to take the network settings only as it had answered the write before, and %1: whether they were applied is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings may have been applied: %1 (step %2 of 5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: it may have carried the order out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: it may have carried the write out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>okvo02form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 4-digit code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your module network configuration in oif don&apos;t match with device configuration.%1This operation will disconnect you from this module.%1You should apply changes now or application might not work correctly.%1Do you want to apply changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missmatch configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the master was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the touch screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the touch screen refused them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to the touch screen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>okvo05form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If module is not connected while it has been successfully registered and there is no error, this means that an other module will connect to the cloud. Check the status of other Ethernet modules of your Orvanta installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This information is relevant if you contact support about issues related to Orvanta cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the new IP configuration immediately to module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default route/gateway used to reach the NTP server (ie. 192.168.0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut screen after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(mm:ss)</source>
        <comment>&quot;mm&quot; abbreviation of minutes and &quot;ss&quot; abbreviation of seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable proximity detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night and day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night and day mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume of sound effects on touch/gesture events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directly plays sound on OKVO05 to test the selected volume. Please note that you may sometimes have to test sound twice to hear it at the correct volume !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume of doorbell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat doorbell song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, the OKVO05 will only ring within the defined range of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule for doorbell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesture input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED indicators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to OKVO05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If start and end time are set to the same value, this display will not ring at all when a doorsation will call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check device configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking device network configuration.%1Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reach module.%1New network parameters will not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missmatch configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network configuration of your module in OIF file doesn&apos;t match the device configuration.%1This operation will disconnect you from the Master.%1You should apply changes now or writing application to master might fail.%1Do you want to apply changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network configuration updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask : %4%1Gateway : %5%1DNS : %6%1The module must be restarted to apply changes !%1Restart now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisalto is not connected to your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 ago)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is only possible with OKOV05 running O.S. version higher than 5.11.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 550x480px PNG images are supported !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <comment>%1 will be &apos;*.png&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New wallpaper has been installed on OKVO05.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New wallpaper has not been installed on OKVO05 : %1</source>
        <comment>%1 will be the reason of fail</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to the touch screen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>okyz01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>out10vform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-10 V mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>owejform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset 1st speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset 2nd speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset 3rd speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling/Heating settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfort/Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>oxjform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ozobu01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OIF file opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid module.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ozqform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvariableform</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True/false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This variable is used. Unable to change its type !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wunosax01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star/Wye (3 voltage sensors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star/Wye (2 voltage sensors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle/Delta (2voltage sensors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle/Delta (3 wires - 2voltage sensors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x single-phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x single-phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x single-phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a communication port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Io.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Version changed:%2 %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wyzform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wyzjoform</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter consumption settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End course detection with overconsumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supply voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back movement reaching end course: side up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back movement reaching end course: side down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the motor power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a supply voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning the consumption or the module is too high. We suggest you to use a OFOY02. The current is limited to 8 amps for this module.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xw01_form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memorize last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption / Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No master connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading O.S. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the master was lost while reading the module.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>za10j02form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature
parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min voltage (V)</source>
        <extracomment>lowest voltage of the sensor&apos;s output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max voltage (V)</source>
        <extracomment>highest voltage of the sensor&apos;s output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit used to express values above (e.g. W, V, °C, lm, km/h, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>physical value at the minimum voltage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value from -3250.0 to 3250.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message>
        <source>The input is used in the installation: its use cannot change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input is used by:
%1
Remove these uses to change its use.</source>
        <extracomment>%1 will be replaced by what uses the input, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input use not changed</source>
        <extracomment>%1 will be replaced by what uses the input, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input keeps its use: it is used by:
%1
Remove these uses first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input keeps its use: it has links that the other use cannot keep. Remove them first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input use changed</source>
        <extracomment>%1 will be replaced by the name of the input; %2 by the touch screens that showed it, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also taken off the layout of:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zev02form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;On&quot; intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Off&quot; intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on pushes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zev04form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;On&quot; intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Off&quot; intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on pushes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zev06form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;On&quot; intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Off&quot; intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on pushes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ziq01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ziq02form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ziq04form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ziq06form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zw01form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extended mode is available from version 5 or higher of OZW23201!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zw02form</name>
    <message>
        <source>Module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed baud : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
