import QtQuick
import Vellune

Page {
    id: root

    required property NetworkSettingsView view

    objectName: "network_page"
    frameOf: view

    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        objectName: "scroller"
        enabled: root.view.editable

        Section {
            objectName: "dhcp_allow"
            title: "Address"
            visible: root.view.hasAddressSettings

            SwitchRow {
                objectName: "dhcp_toggle"
                label: "DHCP"
                detail: "Get an address automatically"
                field: root.view.dhcp
            }
            FieldPair {
                objectName: "dhcp_group"
                enabled: !root.view.dhcp.on

                TextField {
                    objectName: "ip_address_tf"
                    label: "IP address"
                    field: root.view.ipAddress
                }
                TextField {
                    objectName: "subnet_mask_tf"
                    label: "Subnet mask"
                    field: root.view.subnetMask
                }
                TextField {
                    objectName: "gateway_tf"
                    label: "Default gateway"
                    field: root.view.gateway
                }
                TextField {
                    objectName: "dns1_tf"
                    label: "First DNS server"
                    field: root.view.dns1
                }
                TextField {
                    objectName: "dns2_tf"
                    label: "Second DNS server"
                    field: root.view.dns2
                }
            }
        }
        Section {
            title: "Services"

            FieldPair {
                TextField {
                    objectName: "port_tf"
                    label: "TCP port"
                    field: root.view.port
                    numeric: true
                }
                TextField {
                    objectName: "tftp_tf"
                    label: "TFTP server"
                    field: root.view.tftp
                    visible: root.view.hasTftp
                }
            }
        }
        Section {
            objectName: "dynamic_dns"
            title: "Remote access"
            visible: root.view.hasDynamicDns

            SwitchRow {
                objectName: "dynamic_dns_toggle"
                label: "Dynamic DNS"
                detail: "Reach your home by name"
                field: root.view.dynamicDns
            }
            FieldPair {
                TextField {
                    objectName: "dynamic_dns_user"
                    label: "User name"
                    field: root.view.dynamicDnsUser
                }
                TextField {
                    objectName: "dynamic_dns_pass"
                    label: "Password"
                    field: root.view.dynamicDnsPass
                    secret: true
                }
                TextField {
                    objectName: "dynamic_dns_alias"
                    label: "Host alias"
                    field: root.view.dynamicDnsAlias
                }
                TextField {
                    objectName: "dynamic_dns_period"
                    label: "Update period"
                    field: root.view.dynamicDnsPeriod
                    numeric: true
                }
            }
        }
    }
}
